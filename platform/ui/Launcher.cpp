#include "platform/ui/Launcher.h"

#include <QDesktopServices>

namespace platform {

QCoro::Task<bool> Launcher::LaunchUriAsync(QUrl uri) {
    // A station's site comes from the network, and opening a local file can run it.
    co_return uri.isValid() && !uri.isRelative() && !uri.isLocalFile() && QDesktopServices::openUrl(uri);
}

} // namespace platform
