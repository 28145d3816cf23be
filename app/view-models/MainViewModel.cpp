/*
 * Loads the current station and the catalogue switch from the settings each time the main page
 * reports that it has opened.
 */
#include "app/view-models/MainViewModel.h"

#include "app/PageTypes.h"

namespace TunevaleUWP::ViewModels {

MainViewModel::MainViewModel(ClassLibrary::Services::ISettings& settings)
    : PageViewModel(settings, PageTypes::MainPage) {}

void MainViewModel::refresh() {
    setCurrentStation(_settings.CurrentStation());
    setPopular(platform::visibleIf(_settings.Popular()));
}

} // namespace TunevaleUWP::ViewModels
