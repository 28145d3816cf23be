/*
 * Decides whether the machine counts as a phone, and lets the presence of the hardware buttons API
 * follow from that. The answer is kept in a static, so a changed setting counts only after a
 * restart.
 */
#include "platform/ui/Device.h"

#include "platform/core/Package.h"

#include <QFile>
#include <QRegularExpression>

namespace platform {
namespace {

QString contentOf(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty string, which neither matches the pattern nor equals a
    // chassis number, so the next source is asked.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The owner's word comes first, then the firmware's.
bool hasPhoneChassis() {
    const QRegularExpression chassis(R"(^CHASSIS="?(\w+))", QRegularExpression::MultilineOption);
    if (const auto declared = chassis.match(contentOf("/etc/machine-info")); declared.hasMatch())
        return declared.captured(1) == "handset";
    constexpr int dmiHandHeld = 11;
    return contentOf("/sys/class/dmi/id/chassis_type").toInt() == dmiHandHeld ||
           contentOf("/proc/device-tree/chassis-type").startsWith("handset");
}

} // namespace

bool isPhone() {
    static const bool phone = [] {
        const QString device = qEnvironmentVariable(qPrintable(Package::Current().Name.toUpper() + "_DEVICE"));
        // A value other than these two is treated like an unset one.
        return device == "phone" || (device != "desktop" && hasPhoneChassis());
    }();
    return phone;
}

bool ApiInformation::IsTypePresent(const QString& typeName) {
    return typeName == "Windows.Phone.UI.Input.HardwareButtons" && isPhone();
}

} // namespace platform
