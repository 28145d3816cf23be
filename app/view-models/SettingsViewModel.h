/*
 * Gives the settings page two-way bindings: writes from the markup reach the same setters that the
 * refresh uses, and the signals carry changes back to the markup.
 */
#pragma once

#include "app/view-models/PageViewModel.h"

namespace TunevaleUWP::ViewModels {

/// Mirrors the three switches, and writes every change through to the settings.
class SettingsViewModel : public TunevaleUWP::ViewModels::PageViewModel {
    Q_OBJECT
    Q_PROPERTY(bool Autorun READ Autorun WRITE setAutorun NOTIFY autorunChanged)
    Q_PROPERTY(bool Popular READ Popular WRITE setPopular NOTIFY popularChanged)
    Q_PROPERTY(bool IsDarkTheme READ IsDarkTheme WRITE setIsDarkTheme NOTIFY isDarkThemeChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The locator hands out the view models")

public:
    explicit SettingsViewModel(ClassLibrary::Services::ISettings& settings);

    bool Autorun() const { return _autorun; }
    void setAutorun(bool value);
    bool Popular() const { return _popular; }
    void setPopular(bool value);
    bool IsDarkTheme() const { return _isDarkTheme; }
    void setIsDarkTheme(bool value);

signals:
    void autorunChanged();
    void popularChanged();
    void isDarkThemeChanged();

private:
    void refresh() override;

    // These hold the stored values only after the first refresh. Until then, setting false counts
    // as no change and is not written to the settings.
    bool _autorun = false;
    bool _popular = false;
    bool _isDarkTheme = false;
};

} // namespace TunevaleUWP::ViewModels
