/*
 * Owns the thread on which the `PlaybackConnection` works and gives the application static access
 * to it. Starting the thread opens the connection, and the static calls need a living instance.
 * `synchronise` waits for the connection's `stateKnown` or a time limit, whichever comes first.
 */
#include "platform/media/foreground/BackgroundMediaPlayer.h"

#include "platform/core/Async.h"
#include "platform/media/foreground/PlaybackConnection.h"

#include <QThread>
#include <QTimer>

namespace platform::foreground {
namespace {

// A playback program that hangs must not keep the window from opening.
constexpr std::chrono::milliseconds longestSynchronisation{500};

PlaybackConnection* currentConnection = nullptr;

} // namespace

BackgroundMediaPlayer::BackgroundMediaPlayer()
    : _thread(std::make_unique<QThread>()), _connection(new PlaybackConnection) {
    currentConnection = _connection;

    const auto settle = [this] {
        // `stateKnown` can come again and the timer fires in any case, so the exchange lets
        // `synchronised` out just once.
        if (!std::exchange(_isSynchronised, true))
            emit synchronised();
    };
    connect(_connection, &PlaybackConnection::stateKnown, this, settle);
    QTimer::singleShot(longestSynchronisation, this, settle);

    _connection->moveToThread(_thread.get());
    connect(_thread.get(), &QThread::started, _connection, &PlaybackConnection::open);
    connect(_thread.get(), &QThread::finished, _connection, &QObject::deleteLater);
    _thread->setObjectName("media-player");
    _thread->start();
}

BackgroundMediaPlayer::~BackgroundMediaPlayer() {
    // Queued to the connection's thread, which sends what is left, within a time limit, and then
    // quits; `wait` blocks until that is done.
    QMetaObject::invokeMethod(_connection, &PlaybackConnection::close);
    _thread->wait();
    currentConnection = nullptr;
}

MediaPlayer& BackgroundMediaPlayer::Current() {
    return *currentConnection;
}

void BackgroundMediaPlayer::SendMessageToBackground(const ValueSet& message) {
    currentConnection->send(message);
}

QCoro::Task<> BackgroundMediaPlayer::synchronise() {
    if (!_isSynchronised)
        co_await signalled(this, &BackgroundMediaPlayer::synchronised);
}

} // namespace platform::foreground
