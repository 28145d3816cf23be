/*
 * Derives the playback program's bus name from the package id, and listens for the signal that the
 * D-Bus library itself raises locally when the connection drops.
 */
#include "platform/media/PlaybackBus.h"

#include "platform/core/Package.h"

#include <QDBusConnection>

namespace platform::playbackBus {

QString service() {
    return Package::Current().Id + ".Playback";
}

void onDisconnected(QObject* receiver, const char* slot) {
    QDBusConnection::sessionBus().connect({}, "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local",
                                          "Disconnected", receiver, slot);
}

} // namespace platform::playbackBus
