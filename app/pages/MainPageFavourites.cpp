/*
 * Lists, adds and removes favourites, and stores the current station through the same path.
 * Additions meet in storeIfNew(): with delAllStations it replaces the file's content, otherwise it
 * refuses a first link that is already there. The listener's actions run through orShowMessage(),
 * so a failure ends in a message, and getFavs() rereads the file after a change.
 */
#include "app/pages/MainPage.h"

#include "app/Messages.h"

using namespace platform;
using ClassLibrary::Library;
using ClassLibrary::Model::StationStore;

namespace TunevaleUWP {

void MainPage::getFavs() {
    favs.setItems(nullptr);
    favPR.setVisibility(Visibility::Visible);
    favs.setVisibility(Visibility::Collapsed);
    favNotFound.setVisibility(Visibility::Collapsed);

    // A file that cannot be read looks like an empty one.
    std::vector<std::shared_ptr<const Station>> rows;
    ignoringFailures([&rows] {
        const auto store = StationStore::Open(Library::path);
        if (store.Count() == 0)
            return;
        for (Station& row : store.All())
            rows.push_back(std::make_shared<const Station>(std::move(row)));
    });

    favPR.setVisibility(Visibility::Collapsed);
    favs.setVisibility(visibleIf(!rows.empty()));
    favNotFound.setVisibility(visibleIf(rows.empty()));
    // Moved last, because the visibility lines above still read rows.
    favs.setItems(std::make_unique<ViewModels::StationList<Station>>(std::move(rows)));
}

QCoro::Task<> MainPage::addStation(Station stn, QString path, bool delAllStations) {
    // The result can be dropped: after DeleteAll no row shares the link, so failure comes as an
    // exception, which passes on to makeCurrent().
    if (delAllStations)
        storeIfNew(stn, path, delAllStations);
    else
        co_await orShowMessage(storeFavourite(stn, path), Messages::notAdded);
}

// One transaction, so that the rows that were there are not lost when the insert fails.
bool MainPage::storeIfNew(const Station& row, const QString& path, bool delAllStations) {
    const auto opened = openInto(conn, path);
    auto transaction = conn.BeginTransaction();
    if (delAllStations)
        conn.DeleteAll();
    // Returning here leaves the transaction uncommitted. Adding the same link twice finds a count
    // of 1 the second time and stores nothing.
    if (conn.CountByLink1(row.Rlink1) > 0)
        return false;
    conn.Insert(row);
    transaction.Commit();
    return true;
}

QCoro::Task<> MainPage::storeFavourite(Station row, QString path) {
    if (!storeIfNew(row, path, false)) {
        co_await showMessage(Messages::alreadyFavourite);
        co_return;
    }
    if (MainPage* const page = mainPageOnScreen())
        page->getFavs();
    co_await showMessage(Messages::added);
}

QCoro::Task<> MainPage::AddToFav_OnClick(FrameworkElement sender) {
    return orShowMessage(addFromCatalogue(sender.DataContext<RadioClass>()), Messages::notAdded);
}

QCoro::Task<> MainPage::addFromCatalogue(StationPtr record) {
    // The exception ends as the notAdded message chosen in AddToFav_OnClick().
    if (!record)
        throw Error("the menu belongs to no station");
    const Station row = co_await CL.convertToSQLRadioClass(*record);
    // addStation() reports its own outcome, so nothing is left to await here.
    start(addStation(row, Library::path, false));
}

QCoro::Task<> MainPage::DelFromFav_OnClick(FrameworkElement sender) {
    return orShowMessage(removeFavourite(sender.DataContext<Station>()), Messages::notRemoved);
}

QCoro::Task<> MainPage::removeFavourite(std::shared_ptr<const Station> row) {
    {
        // The block ends this use of conn before the message waits, since other operations share
        // it.
        const auto opened = openInto(conn, Library::path);
        conn.DeleteById(row ? std::optional(*row) : std::nullopt);
    }
    getFavs();
    co_await showMessage(Messages::removed);
}

} // namespace TunevaleUWP
