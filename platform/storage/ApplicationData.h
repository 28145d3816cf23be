#pragma once

#include "platform/storage/ApplicationDataContainer.h"

namespace platform {

/// Where the package's programs keep their data.
class ApplicationData {
public:
    static ApplicationData& Current();

    /// The full path of a file in the local folder, `$XDG_DATA_HOME/<package name>`.
    QString localPath(const QString& fileName) const;

    /// The first call creates the local folder and opens the container in it.
    ApplicationDataContainer& LocalSettings();

private:
    ApplicationData();

    QString _localFolder;
    std::optional<ApplicationDataContainer> _localSettings;
};

} // namespace platform
