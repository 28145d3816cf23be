/*
 * Carries media controls between the desktop and the task over D-Bus. Button calls come in from
 * the bus and leave as ButtonPressed signals on the controls object, provided that the button is
 * enabled. State goes the other way: setters store a value, and announce it to the bus when it
 * differs from the last one.
 */
#include "platform/media/background/Mpris.h"

#include "platform/core/Package.h"
#include "platform/media/background/BackgroundMediaPlayer.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform::background {

MprisApplication::MprisApplication(SystemMediaTransportControls* controls)
    : QDBusAbstractAdaptor(controls), _controls(controls) {}

void MprisApplication::Quit() {
    // Queued, so that the caller gets its reply first.
    QMetaObject::invokeMethod(_controls, &SystemMediaTransportControls::quitRequested, Qt::QueuedConnection);
}

QString MprisApplication::identity() {
    return Package::Current().DisplayName;
}

QString MprisApplication::desktopEntry() {
    return Package::Current().Name;
}

MprisPlayer::MprisPlayer(SystemMediaTransportControls* controls)
    : QDBusAbstractAdaptor(controls), _controls(controls) {}

// Qt D-Bus does not announce a changed property by itself.
template <class T>
void MprisPlayer::change(const char* propertyName, T& member, const T& value) {
    // The new value is stored first, because property() below reads it back through the getter: a
    // status goes out as the text "Paused", not as the enum.
    if (std::exchange(member, value) == value)
        return;
    auto signal = QDBusMessage::createSignal(mprisPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    // The empty list at the end would name properties that changed without their new value being
    // sent.
    signal << "org.mpris.MediaPlayer2.Player" << QVariantMap{{propertyName, property(propertyName)}} << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void MprisPlayer::setStatus(MediaPlaybackStatus status) {
    change("PlaybackStatus", _status, status);
}

void MprisPlayer::setCanPlay(bool can) {
    change("CanPlay", _canPlay, can);
}

void MprisPlayer::setCanPause(bool can) {
    change("CanPause", _canPause, can);
}

void MprisPlayer::showArtist(const QString& artist) {
    // An object path may not contain dots, so an id of a.b gives /a/b/Stream.
    const QDBusObjectPath track('/' + QString(Package::Current().Id).replace('.', '/') + "/Stream");
    change("Metadata", _metadata,
           QVariantMap{{"mpris:trackid", QVariant::fromValue(track)},
                       {"xesam:title", Package::Current().DisplayName},
                       {"xesam:artist", QStringList{artist}}});
}

void MprisPlayer::Play() {
    if (_canPlay)
        emit _controls->ButtonPressed(SystemMediaTransportControlsButton::Play);
}

void MprisPlayer::Pause() {
    if (_canPause)
        emit _controls->ButtonPressed(SystemMediaTransportControlsButton::Pause);
}

// Goes through Pause and Play, so that a disabled button has no effect here either.
void MprisPlayer::PlayPause() {
    // Not by the status, which stays Paused or Stopped while a station is connecting.
    if (isActive(BackgroundMediaPlayer::Current().CurrentState()))
        Pause();
    else
        Play();
}

QString MprisPlayer::playbackStatus() const {
    switch (_status) {
    case MediaPlaybackStatus::Playing:
        return "Playing";
    case MediaPlaybackStatus::Paused:
        return "Paused";
    // MPRIS knows just three statuses, so the others, such as the initial Closed, are reported as
    // Stopped.
    default:
        return "Stopped";
    }
}

} // namespace platform::background
