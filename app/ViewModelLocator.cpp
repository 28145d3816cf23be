/*
 * Registers the settings service and the view models in the default container, then finds the view
 * models there for the pages. The getters are static but go through the service locator, so a
 * ViewModelLocator must have been constructed before one is called.
 */
#include "app/ViewModelLocator.h"

#include "app/ChoiceOrder.h"
#include "model/Settings.h"
#include "platform/mvvm/Container.h"

using ClassLibrary::Services::ISettings;
using platform::Container;
using platform::ServiceLocator;

namespace TunevaleUWP::ViewModels {

ViewModelLocator::ViewModelLocator() {
    ServiceLocator::SetLocatorProvider(Container::Default);

    Container& container = Container::Default();
    // An interface cannot be constructed, so it gets a factory; the view models below name it as
    // the dependency to be passed to them.
    container.Register<ISettings>([] { return std::make_shared<ClassLibrary::Services::Settings>(); });
    container.Register<MainViewModel, ISettings>();
    container.Register<SettingsViewModel, ISettings>();
    container.Register<AddStationViewModel, ISettings>();
    container.Register<EditStationViewModel, ISettings>();
    container.Register<AboutViewModel, ISettings>();
    // Shared through the container, so that choices made on different pages are numbered in one
    // sequence.
    container.Register<ChoiceOrder>();
}

// Like the other getters, returns the address of an object the container owns, so the caller must
// not delete it.
MainViewModel* ViewModelLocator::MainPage() {
    return &ServiceLocator::Current().GetInstance<MainViewModel>();
}

SettingsViewModel* ViewModelLocator::Settings() {
    return &ServiceLocator::Current().GetInstance<SettingsViewModel>();
}

AddStationViewModel* ViewModelLocator::AddStation() {
    return &ServiceLocator::Current().GetInstance<AddStationViewModel>();
}

EditStationViewModel* ViewModelLocator::EditStation() {
    return &ServiceLocator::Current().GetInstance<EditStationViewModel>();
}

AboutViewModel* ViewModelLocator::About() {
    return &ServiceLocator::Current().GetInstance<AboutViewModel>();
}

} // namespace TunevaleUWP::ViewModels
