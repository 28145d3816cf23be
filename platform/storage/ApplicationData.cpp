/*
 * Derives one data folder from the package's name and opens the settings database there on first
 * demand, so that asking for a path alone creates nothing.
 */
#include "platform/storage/ApplicationData.h"

#include "platform/core/Package.h"

#include <QStandardPaths>

#include <filesystem>

namespace platform {

ApplicationData::ApplicationData()
    : _localFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' +
                   Package::Current().Name) {}

ApplicationData& ApplicationData::Current() {
    static ApplicationData data;
    return data;
}

QString ApplicationData::localPath(const QString& fileName) const {
    return _localFolder + '/' + fileName;
}

ApplicationDataContainer& ApplicationData::LocalSettings() {
    // The optional stays empty when creating the folder or opening the file throws, so the next
    // call tries both again.
    if (!_localSettings) {
        std::error_code failure;
        std::filesystem::create_directories(_localFolder.toStdString(), failure);
        if (failure)
            throw Error(_localFolder + ": " + QString::fromStdString(failure.message()));
        _localSettings.emplace(localPath("settings.sqlite"));
    }
    return *_localSettings;
}

} // namespace platform
