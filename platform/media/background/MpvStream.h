#pragma once

#include "platform/media/background/MpvCore.h"
#include "platform/media/background/StreamRules.h"

#include <QTimer>

struct mpv_event_end_file;
struct mpv_event_property;

namespace platform::background {

/// One connection to one link, on an engine of its own: the next link never waits for this one to close, and no late
/// event of this one is mistaken for the next. It ends with `ended` or `turnedOutPlaylist`, and is of no use
/// afterwards.
class MpvStream : public QObject {
    Q_OBJECT

public:
    using Seconds = std::chrono::duration<double>;

    MpvStream(const QUrl& link, double volume, NetworkLog& log, Seconds start = {});

    const QUrl& link() const { return _link; }
    bool isSounding() const { return _isSounding; }
    bool hasSounded() const { return _hasSounded; }
    /// Once it has sounded: the time from its first sound to its last.
    Seconds soundedFor() const { return (_isSounding ? Clock::now() : _silentSince) - _firstSound; }
    /// A broadcast, as opposed to a file with an end. Known once the stream has sounded, though one with a station's
    /// name may still turn out a file by arriving whole.
    bool isLive() const { return _isLive; }
    /// Once a file has stalled: where a new connection can take it up, if its server allows that.
    std::optional<Seconds> resumePoint() const { return _resumePoint; }
    /// Once a stream of unknown length has ended as a whole file would: how long it was.
    std::optional<Seconds> possibleFileLength() const { return _possibleFileLength; }

    void setVolume(double volume);
    void setPaused(bool paused);

signals:
    void soundChanged(bool sounding);
    void turnedOutPlaylist(const QList<QUrl>& entries);
    /// `failure` is empty when the stream was played to its end.
    void ended(const QString& failure);

private:
    using Clock = std::chrono::steady_clock;

    void takeEvents();
    void onEvent(const mpv_event& event);
    void onAboutToLoad(quint64 hook);
    void onLoaded();
    void onPropertyChanged(const mpv_event_property& property);
    void onSoundChanged(bool sounding);
    void onDataArrived(Seconds bufferedUntil);
    void onEndOfFile(const mpv_event_end_file& end);
    void checkForStall();
    QList<QUrl> playlistEntries() const;
    void end(const QString& failure);

    QUrl _link;
    NetworkLog& _log;
    MpvCore _core;
    QTimer _answerDeadline;
    QTimer _stallCheck;

    bool _hasLoadedLink = false;
    bool _hasEnded = false;
    bool _hasSounded = false;
    bool _isSounding = false;
    bool _isPaused = false;
    bool _isLive = true;
    /// Nothing but its missing length makes it look like a broadcast.
    bool _mayBeFile = false;
    bool _declaresFileLength = false;
    Seconds _bufferedUntil{};
    std::optional<Seconds> _resumePoint;
    std::optional<Seconds> _possibleFileLength;

    Clock::time_point _firstSound;
    Clock::time_point _silentSince;
    Clock::time_point _firstData;
    Clock::time_point _lastData;
    Clock::duration _longestGap{};
};

} // namespace platform::background
