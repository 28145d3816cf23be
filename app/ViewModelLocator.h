/*
 * Offers the view models to QML as properties of one object. They are declared CONSTANT, so
 * bindings are not told of changes and a getter has to keep returning the same object.
 */
#pragma once

#include "app/view-models/MainViewModel.h"
#include "app/view-models/SettingsViewModel.h"
#include "app/view-models/ThemeOnlyViewModels.h"

namespace TunevaleUWP::ViewModels {

/// Fills the container, and hands each page's markup its view model.
class ViewModelLocator : public QObject {
    Q_OBJECT
    Q_PROPERTY(TunevaleUWP::ViewModels::MainViewModel* MainPage READ MainPage CONSTANT)
    Q_PROPERTY(TunevaleUWP::ViewModels::SettingsViewModel* Settings READ Settings CONSTANT)
    Q_PROPERTY(TunevaleUWP::ViewModels::AddStationViewModel* AddStation READ AddStation CONSTANT)
    Q_PROPERTY(TunevaleUWP::ViewModels::EditStationViewModel* EditStation READ EditStation CONSTANT)
    Q_PROPERTY(TunevaleUWP::ViewModels::AboutViewModel* About READ About CONSTANT)
    QML_ELEMENT

public:
    // Has to run before the getters, since it registers what they look up.
    ViewModelLocator();

    // Static, so C++ code can ask without a locator at hand, provided one has been constructed.
    static MainViewModel* MainPage();
    static SettingsViewModel* Settings();
    static AddStationViewModel* AddStation();
    static EditStationViewModel* EditStation();
    static AboutViewModel* About();
};

} // namespace TunevaleUWP::ViewModels
