#pragma once

#include "platform/core/Async.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/background/MpvStream.h"

#include <QElapsedTimer>

namespace platform::background {

/// The real player. Its state says what the listener wants; the stream is what the engine is doing about it, and when
/// a broadcast breaks off the player closes the difference by connecting again.
class StreamPlayer final : public MediaPlayer {
    Q_OBJECT

public:
    /// `patience` is how long it tries to get a broadcast back.
    explicit StreamPlayer(Duration patience = longestOutage);

    void setAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    /// A source that can't be played goes through Opening and Buffering like any other, and ends in Stopped.
    void SetUriSource(const QUrl& source);
    /// A broadcast resumes live, a file where it was paused.
    void Play();
    void Pause();
    void setVolume(double volume) override;
    /// Drops the source and goes back to Closed.
    void close();
    /// The source has sounded, and the player is trying to get the sound back.
    bool isInterrupted() const { return _hasSounded && CurrentState() == MediaPlayerState::Buffering; }

private:
    void open();
    void startAttempt();
    void tryNextLink(QString failure);
    void connectTo(const QUrl& link, MpvStream::Seconds start = {});
    void onSoundChanged(bool sounding);
    void onPlaylist(const QList<QUrl>& entries);
    void onEnded(const QString& failure);
    void onBroadcastBrokeOff();
    void onAttemptOver(const QString& failure);
    void dropStream();
    void settleIn(MediaPlayerState state);
    void enter(MediaPlayerState state);

    Duration _patience;
    NetworkLog _log;
    bool _autoPlay = false;
    double _volume = 1.0;
    std::optional<QUrl> _source;
    bool _hasSounded = false;

    /// An attempt goes through the source and, if that is a playlist, its entries, until one of them plays.
    QList<QUrl> _linksLeft;
    QList<QUrl> _linksTried;
    QElapsedTimer _attemptTime;
    LaterPtr<MpvStream> _stream;
    QTimer _memoryRelease;

    /// Runs from the moment at which a broadcast broke off. Only a connection that lasts starts it afresh.
    QElapsedTimer _outageTime;
    QTimer _nextAttempt;
    std::optional<MpvStream::Seconds> _lastPossibleFileLength;
};

} // namespace platform::background
