#pragma once

#include <QString>

namespace platform {

/// `TUNEVALE_DEVICE` decides ("phone" or "desktop"); without it, the machine's chassis type.
bool isPhone();

class ApiInformation {
public:
    static bool IsTypePresent(const QString& typeName);
};

} // namespace platform
