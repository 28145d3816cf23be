/*
 * Builds the package description from the manifest's constants and maps resource addresses to
 * compiled-in paths.
 */
#include "platform/core/Package.h"

#include "Manifest.h"

#include <QVersionNumber>

namespace platform {
namespace {

PackageVersion declaredVersion() {
    const auto number = QVersionNumber::fromString(QString(manifest::version));
    // A segment that the version lacks reads as 0, so "2.1" becomes 2, 1, 0.
    const auto segment = [&number](int index) { return static_cast<quint16>(number.segmentAt(index)); };
    return {segment(0), segment(1), segment(2)};
}

} // namespace

const Package& Package::Current() {
    static const Package package{
        .Id = manifest::id,
        .Name = manifest::name,
        .DisplayName = manifest::displayName,
        .Logo = QUrl(manifest::logo),
        .Version = declaredVersion(),
        .BackgroundProgram = manifest::backgroundProgram,
        .MarkupModule = manifest::markupModule,
    };
    return package;
}

QString Package::resourcePath(const QUrl& address) const {
    if (address.scheme() == "qrc")
        return ':' + address.path();
    return ":/qml/" + MarkupModule + address.path().replace(".xaml", ".qml");
}

} // namespace platform
