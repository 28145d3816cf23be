/*
 * Passes a switch on to the settings only if Set returns true, and loads all three switches
 * through the same setters when the page opens.
 */
#include "app/view-models/SettingsViewModel.h"

#include "app/PageTypes.h"

namespace TunevaleUWP::ViewModels {

SettingsViewModel::SettingsViewModel(ClassLibrary::Services::ISettings& settings)
    : PageViewModel(settings, PageTypes::Settings) {}

void SettingsViewModel::setAutorun(bool value) {
    if (Set("Autorun", _autorun, value))
        _settings.setAutorun(value);
}

void SettingsViewModel::setPopular(bool value) {
    if (Set("Popular", _popular, value))
        _settings.setPopular(value);
}

void SettingsViewModel::setIsDarkTheme(bool value) {
    if (Set("IsDarkTheme", _isDarkTheme, value))
        _settings.setIsDarkTheme(value);
}

// With a stored true and a mirror still false, the setter notifies the markup and also writes the
// same true back.
void SettingsViewModel::refresh() {
    setAutorun(_settings.Autorun());
    setPopular(_settings.Popular());
    setIsDarkTheme(_settings.IsDarkTheme());
}

} // namespace TunevaleUWP::ViewModels
