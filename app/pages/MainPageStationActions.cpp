/*
 * Carries out three actions on the current station: opening its site, adding it to the favourites
 * and editing it. Each one rereads the stored row and does not rely on what the page shows.
 */
#include "app/pages/MainPage.h"

#include "app/Messages.h"
#include "app/PageTypes.h"
#include "platform/core/Uri.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Launcher.h"

using namespace platform;
using ClassLibrary::Library;

namespace TunevaleUWP {

QCoro::Task<> MainPage::Button_Click() {
    const auto row = readCurrentRow();
    const QString site = row ? orEmpty(row->Rweb) : QString();
    // A blank or malformed address is passed over without a message.
    if (isWellFormedAbsoluteIri(site))
        co_await Launcher::LaunchUriAsync(QUrl(site));
}

void MainPage::Button_Click_1() {
    std::optional<Station> row;
    // A file that cannot be read gives a message; a missing row does nothing.
    if (!succeeds([&] { row = readCurrentRow(); }))
        start(showMessage(Messages::notAdded));
    else if (row)
        start(addStation(*row, Library::path, false));
}

QCoro::Task<> MainPage::Button_Click_2() {
    bool opened = false;
    // Navigation is tried only for a favourite, since the edit page replaces one. An exception in
    // either part leaves opened false and leads to the message.
    ignoringFailures([&] { opened = isCurrentStationFavourite() && Frame().Navigate(PageTypes::EditStationPage); });
    if (!opened)
        co_await showMessage(Messages::addToFavouritesFirst);
}

bool MainPage::isCurrentStationFavourite() {
    // Both files are open at the same time, hence the second store.
    const auto favourites = openInto(conn, Library::path);
    const auto currentStation = openInto(conn2, Library::curStationPath);
    const auto row = conn2.First();
    return row && conn.CountByLink1(row->Rlink1) > 0;
}

} // namespace TunevaleUWP
