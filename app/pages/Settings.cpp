/*
 * Applies a change of theme and clears the favourites after asking. FavClear_Click() opens conn
 * and shows the question; the answer comes back through CommandHandlersClearFavorites(), which
 * closes conn again. After a successful clearing and its message, the main page opens.
 */
#include "app/pages/Settings.h"

#include "app/Messages.h"
#include "app/PageTypes.h"
#include "app/StatusBarColours.h"
#include "app/pages/ConnectionIds.h"
#include "app/view-models/SettingsViewModel.h"
#include "platform/ui/Frame.h"

using namespace platform;
using ClassLibrary::Library;

namespace TunevaleUWP {

Settings::Settings()
    : AppPage(PageTypes::Settings, "ms-appx:///Settings.xaml"),
      _settings(fromContainer<ClassLibrary::Services::ISettings>()) {
    InitializeComponent();
    completeConstruction();
}

void Settings::connectElement(int connectionId, QObject* target) {
    if (connectionId == SettingsId::ThemeSwitch)
        ToggleSwitch(target).onToggled(handler(&Settings::ThemeSwitch_Toggled));
    else if (connectionId == SettingsId::FavClear)
        Button(target).onClick(handler(&Settings::FavClear_Click));
}

void Settings::ThemeSwitch_Toggled() {
    fromContainer<ViewModels::SettingsViewModel>().applyTheme();
    // Only a phone has a status bar.
    ignoringFailures([this] { applyStatusBarColours(StatusBar::GetForCurrentView(), _settings.IsDarkTheme()); });
}

void Settings::FavClear_Click() {
    // Opened before asking, so a file that cannot be opened is reported without a pointless
    // question.
    if (!succeeds([this] { conn = ClassLibrary::Model::StationStore::Open(Library::path); })) {
        start(showMessage(Messages::notCleared));
        return;
    }

    MessageDialog question(Messages::confirmClearing, Library::appName);
    // Both labels share one handler, which tells them apart by label, so Cancel also reaches the
    // line that closes conn.
    for (const char* const label : {Messages::yes, Messages::cancel})
        question.Commands.push_back({label, handler(&Settings::CommandHandlersClearFavorites)});
    start(question.ShowAsync());
}

QCoro::Task<> Settings::CommandHandlersClearFavorites(UICommand command) {
    // orShowMessage() turns a failed clearing into a message, so Close() below still runs.
    if (command.Label == Messages::yes)
        co_await orShowMessage(clearFavourites(), Messages::notCleared);
    conn.Close();
}

QCoro::Task<> Settings::clearFavourites() {
    conn.DeleteAll();
    co_await showMessage(Messages::cleared);
    // The main page rereads the favourites on arrival, so it shows them as empty.
    Frame().Navigate(PageTypes::MainPage);
}

} // namespace TunevaleUWP
