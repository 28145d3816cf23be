#pragma once

#include <QObject>
#include <QVariantMap>

#include <atomic>

namespace platform {

using ValueSet = QVariantMap;

enum class MediaPlayerState { Closed = 0, Opening = 1, Buffering = 2, Playing = 3, Paused = 4, Stopped = 5 };

/// Sound is going out, or the player is working to make it so.
bool isActive(MediaPlayerState state);

/// The package's one player as both programs see it: the real one in the playback program, a proxy in the application.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    /// Safe to read on any thread.
    MediaPlayerState CurrentState() const { return _state; }

    /// The output level, from 0 (silent) to 1 (full).
    virtual void setVolume(double volume) = 0;

signals:
    /// In the application this is never raised on the UI thread.
    void CurrentStateChanged(platform::MediaPlayer* sender);

protected:
    void announce(MediaPlayerState state);

private:
    std::atomic<MediaPlayerState> _state = MediaPlayerState::Closed;
};

} // namespace platform
