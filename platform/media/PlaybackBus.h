#pragma once

#include <QObject>

/// Where the playback program is found on the session bus. `PlaybackService` is the interface.
namespace platform::playbackBus {

QString service();
constexpr auto path = "/Playback";

/// Calls a slot when this program's connection to the bus breaks.
void onDisconnected(QObject* receiver, const char* slot);

} // namespace platform::playbackBus

// A macro, because Q_CLASSINFO takes only a literal.
#define PLATFORM_PLAYBACK_INTERFACE "org.tunevale.Playback1"
