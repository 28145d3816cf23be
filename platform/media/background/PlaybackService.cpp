/*
 * Offers the player to applications over the session bus, and tells when it is no longer needed.
 * Applications attach and are watched by bus name; their messages and volume go on to the
 * background player, whose state changes return as StateChanged. The end is announced at once when
 * the last application leaves a silent player, or after a wait during which nobody was attached
 * and the player was inactive.
 */
#include "platform/media/background/PlaybackService.h"

#include "platform/core/Errors.h"

#include <QDBusConnectionInterface>

namespace platform::background {
namespace {

MediaPlayerState playerState() {
    return BackgroundMediaPlayer::Current().CurrentState();
}

} // namespace

PlaybackService::PlaybackService(Duration patience) {
    _applications.setConnection(QDBusConnection::sessionBus());
    _applications.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&_applications, &QDBusServiceWatcher::serviceUnregistered, this, &PlaybackService::onApplicationGone);

    _idleness.setSingleShot(true);
    _idleness.setInterval(patience);
    _idleness.callOnTimeout(this, &PlaybackService::noLongerNeeded);

    connect(&BackgroundMediaPlayer::Current(), &MediaPlayer::CurrentStateChanged, this, [this] {
        emit StateChanged(static_cast<int>(playerState()));
        watchForIdleness();
    });
    // The state may not change before an application attaches, so the wait for the first one has
    // to begin here.
    watchForIdleness();
}

bool PlaybackService::publish() {
    auto bus = QDBusConnection::sessionBus();
    // The object goes first, so that whoever sees the name finds the object behind it; withdraw
    // goes in reverse.
    return bus.registerObject(playbackBus::path, this, QDBusConnection::ExportScriptableContents) &&
           bus.registerService(playbackBus::service());
}

void PlaybackService::withdraw() {
    auto bus = QDBusConnection::sessionBus();
    bus.unregisterService(playbackBus::service());
    bus.unregisterObject(playbackBus::path);
}

QString PlaybackService::Attach(int& state) {
    const QString application = message().service();
    _applications.addWatchedService(application);
    watchForIdleness();
    // The watch does not report an application that left before it was set.
    if (!connection().interface()->isServiceRegistered(application))
        onApplicationGone(application);

    // Qt D-Bus sends a non-const reference parameter back as a further return value.
    state = static_cast<int>(playerState());
    return connection().baseService();
}

void PlaybackService::Send(const QVariantMap& message) {
    emit BackgroundMediaPlayer::Channel().MessageReceivedFromForeground({message});
}

void PlaybackService::SetVolume(double volume) {
    BackgroundMediaPlayer::Current().setVolume(volume);
}

// While the player still sounds this ends nothing; its next change to an inactive state starts the
// idle timer.
void PlaybackService::onApplicationGone(const QString& name) {
    _applications.removeWatchedService(name);
    // Whoever closes a window that has fallen silent does not expect the sound to come back.
    const bool isSilent = !isActive(playerState()) || BackgroundMediaPlayer::Current().isInterrupted();
    if (_applications.watchedServices().isEmpty() && isSilent)
        emit noLongerNeeded();
}

// A wait already running is not restarted, so a change from Paused to Stopped does not prolong it.
void PlaybackService::watchForIdleness() {
    if (isActive(playerState()) || !_applications.watchedServices().isEmpty())
        _idleness.stop();
    else if (!_idleness.isActive())
        _idleness.start();
}

} // namespace platform::background
