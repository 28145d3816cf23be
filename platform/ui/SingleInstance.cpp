/*
 * Uses a D-Bus name as the lock: the process that registers the package's Id runs on, and a later
 * one calls `Launch` on it and gives way.
 */
#include "platform/ui/SingleInstance.h"

#include "platform/core/Errors.h"
#include "platform/core/Package.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {
namespace {

constexpr auto objectPath = "/Application";

} // namespace

bool SingleInstance::claim() {
    auto bus = QDBusConnection::sessionBus();
    // Without a session bus there is no one to ask, so the start goes ahead.
    if (!bus.isConnected())
        return true;

    const QString service = Package::Current().Id;
    // Exported before the name is taken, so that whoever finds the name finds `Launch` too.
    bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
    if (bus.registerService(service))
        return true;

    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(service, objectPath, {}, "Launch"));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return false;
    // The other instance may have been on its way out.
    if (bus.registerService(service))
        return true;
    throw Error("the application is running already, but does not answer");
}

void SingleInstance::release() {
    QDBusConnection::sessionBus().unregisterService(Package::Current().Id);
}

} // namespace platform
