#pragma once

#include "platform/media/MediaPlayer.h"

#include <QCoroTask>

#include <memory>

class QThread;

namespace platform::foreground {

class PlaybackConnection;

/// The application's side of the player. No call waits for the playback program.
/// The platform keeps one instance for as long as the application runs, and the static members speak to it.
class BackgroundMediaPlayer : public QObject {
    Q_OBJECT

public:
    BackgroundMediaPlayer();
    ~BackgroundMediaPlayer() override;

    static MediaPlayer& Current();
    /// Starts the playback program when it is not running. Messages arrive once each, in the order sent.
    static void SendMessageToBackground(const ValueSet& message);

    /// Ends when `Current` has the state of a playback program that was already running, or knows that none is.
    QCoro::Task<> synchronise();

signals:
    void synchronised();

private:
    std::unique_ptr<QThread> _thread;
    PlaybackConnection* _connection;
    bool _isSynchronised = false;
};

} // namespace platform::foreground
