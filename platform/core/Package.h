#pragma once

#include <QString>
#include <QUrl>

namespace platform {

struct PackageVersion {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Build = 0;
};

/// The identity and the resources of the package that both programs belong to, as the CMake project declares them.
struct Package {
    /// The reverse-domain name from which the names on the session bus are made.
    QString Id;
    /// Names the local folder, the desktop entry and the media controls.
    QString Name;
    QString DisplayName;
    QUrl Logo;
    PackageVersion Version;
    /// The program that hosts the background audio task; it lies beside the application.
    QString BackgroundProgram;
    /// The QML module that holds the application's markup and assets.
    QString MarkupModule;

    static const Package& Current();

    /// The compiled-in file that an "ms-appx:///" or "qrc:" address stands for, as a path that QFile opens.
    QString resourcePath(const QUrl& address) const;
};

} // namespace platform
