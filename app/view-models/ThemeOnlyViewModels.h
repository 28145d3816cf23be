/*
 * Gives three pages a view model type each, which hands its page's type to the base class. They
 * keep the base's empty refresh, so a page-opened message only renews their brushes.
 */
#pragma once

#include "app/PageTypes.h"
#include "app/view-models/PageViewModel.h"

/// The view models of the pages that bind nothing but their colours.
namespace TunevaleUWP::ViewModels {

class AddStationViewModel : public TunevaleUWP::ViewModels::PageViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The type has to match the one in the page's message; otherwise the message is ignored and
    // gives the page no brushes.
    explicit AddStationViewModel(ClassLibrary::Services::ISettings& settings)
        : PageViewModel(settings, PageTypes::AddStationPage) {}
};

class EditStationViewModel : public TunevaleUWP::ViewModels::PageViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit EditStationViewModel(ClassLibrary::Services::ISettings& settings)
        : PageViewModel(settings, PageTypes::EditStationPage) {}
};

class AboutViewModel : public TunevaleUWP::ViewModels::PageViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit AboutViewModel(ClassLibrary::Services::ISettings& settings)
        : PageViewModel(settings, PageTypes::AboutPage) {}
};

} // namespace TunevaleUWP::ViewModels
