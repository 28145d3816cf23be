/*
 * Shows the application's name and version, and opens the store's review page, a mail to the maker
 * or the web site. Loading the markup connects the elements, navigation then fills in the texts,
 * and the three click handlers share launch.
 */
#include "app/pages/AboutPage.h"

#include "app/PageTypes.h"
#include "app/pages/ConnectionIds.h"
#include "model/Library.h"
#include "platform/core/Package.h"
#include "platform/ui/Launcher.h"

using namespace platform;
using ClassLibrary::Library;

namespace TunevaleUWP {
namespace {

// Takes the address by value, because the coroutine may outlive the caller's string; uri is a
// local so that it lasts through the wait.
QCoro::Task<> launch(QString address) {
    const QUrl uri(address);
    co_await Launcher::LaunchUriAsync(uri);
}

} // namespace

AboutPage::AboutPage() : AppPage(PageTypes::AboutPage, "ms-appx:///AboutPage.xaml") {
    // The elements must be connected before completeConstruction announces the page as opened.
    InitializeComponent();
    completeConstruction();
}

void AboutPage::connectElement(int connectionId, QObject* target) {
    // clang-format off
    switch (connectionId) {
    // Needed just for its click, so the button is not kept in a member.
    case AboutId::Site:     Button(target).onClick(handler(&AboutPage::Button_Click)); break;
    case AboutId::Play:     play = Image(target); break;
    case AboutId::AppName:  appName = TextBlock(target); break;
    case AboutId::AppVer:   appVer = TextBlock(target); break;
    // Assigned first, because the next line subscribes through the member.
    case AboutId::Feedback: feedback = Button(target);
                            feedback.onClick(handler(&AboutPage::feedback_Click)); break;
    case AboutId::RateUs:   rateus = Button(target);
                            rateus.onClick(handler(&AboutPage::rateus_Click)); break;
    }
    // clang-format on
}

void AboutPage::OnNavigatedTo(const NavigationEventArgs&) {
    appName.setText(Library::appName.toUpper());
    const PackageVersion version = Package::Current().Version;
    // Three parts of the version are shown: major 2, minor 0 and build 15 give "Версия: 2.0.15".
    appVer.setText(QString("Версия: %1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Build));
}

QCoro::Task<> AboutPage::rateus_Click() {
    return launch("ms-windows-store://review/?ProductId=9WXQZK7TPLM2");
}

QCoro::Task<> AboutPage::feedback_Click() {
    // QUrl's default tolerant parsing accepts the spaces and Cyrillic letters of the subject
    // unescaped.
    return launch("mailto:?to=" + Library::email + "&subject=Тюнвейл для Windows 10&body=");
}

QCoro::Task<> AboutPage::Button_Click() {
    return launch(Library::baseUri);
}

} // namespace TunevaleUWP
