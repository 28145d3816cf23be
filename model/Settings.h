/*
 * Declares the settings as typed getters and setters over one key-value container. A getter hands
 * its key and default to `getAs`, which fetches the raw value through `Get` and unboxes it as the
 * type of the default.
 */
#pragma once

#include "model/ISettings.h"
#include "platform/storage/ApplicationDataContainer.h"

namespace ClassLibrary::Services {

class Settings final : public ISettings {
public:
    Settings();

    bool Autorun() override;
    void setAutorun(bool value) override;
    bool Popular() override;
    void setPopular(bool value) override;
    bool IsDarkTheme() override;
    void setIsDarkTheme(bool value) override;
    std::shared_ptr<const Model::RadioClass> CurrentStation() override;
    void setCurrentStation(const std::shared_ptr<const Model::RadioClass>& value) override;
    QString CurrentLink() override;
    void setCurrentLink(const QString& value) override;
    QString CurrentLinkTitle() override;
    void setCurrentLinkTitle(const QString& value) override;
    QString LastBackup() override;
    void setLastBackup(const QString& value) override;
    double Volume() override;
    void setVolume(double value) override;

private:
    using Value = platform::ApplicationDataContainer::Value;

    // The keys are the names in storage: after a change here, a value saved under the old name is
    // no longer found.
    static constexpr auto AutorunKey = "autorun";
    static constexpr auto PopularKey = "popular";
    static constexpr auto IsDarkThemeKey = "isDark";
    static constexpr auto CurrentStationKey = "currentStation";
    static constexpr auto CurrentLinkKey = "currentLink";
    static constexpr auto CurrentLinkTitleKey = "currentLinkTitle";
    static constexpr auto LastBackupKey = "lastBackup";
    static constexpr auto VolumeKey = "volume";

    Value Get(const QString& key, const Value& defaultValue);

    // `T` follows from the default: `false` gives bool and 75.0 double, while a text needs a
    // QString rather than a literal.
    template <class T>
    T getAs(const QString& key, const T& defaultValue) {
        return _localSettings.unbox<T>(key, Get(key, defaultValue));
    }

    // Not owned; the container has to outlive this object.
    platform::ApplicationDataContainer& _localSettings;
};

} // namespace ClassLibrary::Services
