#pragma once

#include <QCoroTask>
#include <QUrl>

namespace platform {

class Launcher {
public:
    /// Hands an address to whatever the desktop has for it, and says whether anything took it. Declines local files.
    static QCoro::Task<bool> LaunchUriAsync(QUrl uri);
};

} // namespace platform
