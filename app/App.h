/*
 * Declares the application object, which owns the two station stores and the page type provider
 * for as long as the program runs. The platform drives it through the overrides, and the private
 * slots answer the signals of the frame, the Back button and suspension.
 */
#pragma once

#include "app/XamlTypeInfoProvider.h"
#include "model/StationStore.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "platform/ui/Application.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Navigation.h"

namespace TunevaleUWP {

class App final : public platform::Application {
public:
    App();

    const platform::XamlType* GetXamlType(platform::TypeName type) override;
    // Wraps the name and goes through the override, so both forms share one provider.
    const platform::XamlType* GetXamlType(std::string_view fullName) {
        return GetXamlType(platform::TypeName{fullName});
    }
    static QStringList GetXmlnsDefinitions() { return {}; }

protected:
    void OnLaunched(const platform::LaunchActivatedEventArgs& e) override;

private:
    void InitializeComponent();
    void InitializeSettings();
    platform::Frame& rootFrame();
    void colourStatusBar();
    void OnBackRequested(platform::BackRequestedEventArgs* e);
    void OnNavigated(platform::Frame* sender);
    void OnNavigationFailed(const platform::NavigationFailedEventArgs& e);
    void OnSuspending(const platform::SuspendingEventArgs& e);

    platform::ApplicationDataContainer& _settings;
    /// Null on a device that has none.
    platform::StatusBar* _statusBar = nullptr;
    // Opened on the favourites file; conn2 is opened on the current-station file.
    ClassLibrary::Model::StationStore conn;
    ClassLibrary::Model::StationStore conn2;
    bool _contentLoaded = false;
    // Empty until the first type lookup. It must outlive the types it has handed out, which point
    // into it.
    std::optional<XamlTypeInfoProvider> _provider;
};

} // namespace TunevaleUWP
