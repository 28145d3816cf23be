/*
 * Starts the application and ties the window, its frame and the Back button together. Construction
 * checks the host, starts telemetry and prepares the two databases. A launch then gets or creates
 * the window's frame, sends an empty frame to the main page and activates the window. After that
 * the frame's Navigated signal keeps the Back button in step with the frame's history. Status bar
 * and Back button are set up last, with failures ignored, so that a device without them still
 * starts.
 */
#include "app/App.h"

#include "app/PageTypes.h"
#include "app/StatusBarColours.h"
#include "model/Library.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/TelemetryClient.h"
#include "platform/ui/Window.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TunevaleUWPPlugin)

using namespace platform;
using ClassLibrary::Library;

namespace TunevaleUWP {
namespace {

void showBackButtonFor(const Frame& frame) {
    SystemNavigationManager::GetForCurrentView().setAppViewBackButtonVisibility(visibleIf(frame.CanGoBack()));
}

} // namespace

App::App() : _settings(ApplicationData::Current().LocalSettings()) {
    Library::checkHost(Library::baseUri);
    TelemetryClient::Start();
    InitializeComponent();
    InitializeSettings();
    connect(this, &Application::Suspending, this, &App::OnSuspending);
}

// The platform loads App.qml by itself.
void App::InitializeComponent() {
    _contentLoaded = true;
}

// Creates the tables up front, because AddStationPage later opens the current-station file by the
// same path without creating a table itself.
void App::InitializeSettings() {
    const auto favourites = openInto(conn, Library::path);
    conn.CreateTable();
    const auto currentStation = openInto(conn2, Library::curStationPath);
    conn2.CreateTable();
}

// The provider is built at the first request and then kept. Its find returns a pointer into its
// own list, so building it anew would leave earlier results dangling.
const XamlType* App::GetXamlType(TypeName type) {
    if (!_provider)
        _provider.emplace();
    return _provider->find(type);
}

void App::OnLaunched(const LaunchActivatedEventArgs& e) {
    Frame& frame = rootFrame();
    // A frame that already shows a page keeps it, so launching again just activates the window.
    if (!frame.Content())
        frame.Navigate(PageTypes::MainPage, e.Arguments);
    Window::Current().Activate();

    ignoringFailures([this] { colourStatusBar(); });
    ignoringFailures([&] {
        // This runs at every launch, and a second subscription would go back twice for one request.
        connect(&SystemNavigationManager::GetForCurrentView(), &SystemNavigationManager::BackRequested, this,
                &App::OnBackRequested, Qt::UniqueConnection);
        showBackButtonFor(frame);
    });
}

// Creates the frame when the window has no content, so the two signals are connected once per
// frame. They are connected before setContent, because the move leaves the local pointer empty.
Frame& App::rootFrame() {
    Window& window = Window::Current();
    if (!window.Content()) {
        auto frame = std::make_unique<Frame>();
        connect(frame.get(), &Frame::NavigationFailed, this, &App::OnNavigationFailed);
        connect(frame.get(), &Frame::Navigated, this, &App::OnNavigated);
        window.setContent(std::move(frame));
    }
    return *window.Content();
}

void App::colourStatusBar() {
    _statusBar = &StatusBar::GetForCurrentView();
    constexpr auto key = "isDark";
    // Without a stored value the theme counts as light: false gives a white bar with black text.
    applyStatusBarColours(*_statusBar, _settings.unbox<bool>(key, _settings.Lookup(key).value_or(false)));
}

void App::OnBackRequested(BackRequestedEventArgs* e) {
    Frame& frame = rootFrame();
    if (frame.CanGoBack()) {
        // Set just when there is a page to go back to; otherwise the request stays unhandled and
        // is left to the platform.
        e->Handled = true;
        frame.GoBack();
    }
}

void App::OnNavigated(Frame* sender) {
    showBackButtonFor(*sender);
}

void App::OnNavigationFailed(const NavigationFailedEventArgs& e) {
    // An exception being handled at this moment is kept inside the new one as its cause.
    std::throw_with_nested(Error("Failed to load Page " + QString::fromUtf8(e.SourcePageType.FullName)));
}

// The settings and both database files are always current, so there is nothing to save.
void App::OnSuspending(const SuspendingEventArgs& e) {
    e.SuspendingOperation.GetDeferral().Complete();
}

} // namespace TunevaleUWP
