/*
 * Exports the media controls on the session bus under an MPRIS name and passes what the task sets
 * to one `MprisPlayer`.
 */
#include "platform/media/background/SystemMediaTransportControls.h"

#include "platform/core/Errors.h"
#include "platform/core/Package.h"
#include "platform/media/background/Mpris.h"

#include <QDBusConnection>

namespace platform::background {
namespace {

SystemMediaTransportControls* current = nullptr;

} // namespace

void SystemMediaTransportControlsDisplayUpdater::Update() {
    // An artist left over in `MusicProperties` is blanked for every type but Music.
    _player.showArtist(Type == MediaPlaybackType::Music ? MusicProperties.Artist : QString());
}

SystemMediaTransportControls::SystemMediaTransportControls()
    : _player(new MprisPlayer(this)), _displayUpdater(*_player) {
    new MprisApplication(this);
    current = this;
}

SystemMediaTransportControls::~SystemMediaTransportControls() {
    current = nullptr;
}

SystemMediaTransportControls& SystemMediaTransportControls::GetForCurrentView() {
    // Valid only between the constructor and the destructor, which set and clear `current`.
    return *current;
}

void SystemMediaTransportControls::setIsEnabled(bool enabled) {
    auto bus = QDBusConnection::sessionBus();
    const QString service = "org.mpris.MediaPlayer2." + Package::Current().Name;
    if (!enabled) {
        bus.unregisterService(service);
        return;
    }
    // The object goes on the bus before the name, so a desktop that reacts to the name finds it
    // there. Disabling gives up only the name.
    bus.registerObject(mprisPath, this);
    if (!bus.registerService(service))
        throw Error("the name " + service + " is taken");
}

void SystemMediaTransportControls::setIsPlayEnabled(bool enabled) {
    _player->setCanPlay(enabled);
}

void SystemMediaTransportControls::setIsPauseEnabled(bool enabled) {
    _player->setCanPause(enabled);
}

void SystemMediaTransportControls::setPlaybackStatus(MediaPlaybackStatus status) {
    _player->setStatus(status);
}

} // namespace platform::background
