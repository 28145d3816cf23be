/*
 * Stores a station typed by the listener as a favourite and as the current station, on top of the
 * shared form page.
 */
#include "app/pages/AddStationPage.h"

#include "app/Messages.h"
#include "app/PageTypes.h"

namespace TunevaleUWP {

AddStationPage::AddStationPage()
    : StationFormPage(PageTypes::AddStationPage, "ms-appx:///AddStationPage.xaml",
                      {.saved = Messages::added, .failed = Messages::notAdded}) {
    InitializeComponent();
    completeConstruction();
}

// Empties the form, so that nothing typed on an earlier visit remains.
void AddStationPage::OnNavigatedTo(const platform::NavigationEventArgs&) {
    fill({});
}

bool AddStationPage::store(const Station& row) {
    // The first link identifies a station: if a favourite already has it, nothing is written and
    // false is returned.
    if (conn.CountByLink1(row.Rlink1) > 0)
        return false;
    conn.Insert(row);

    auto currentStation = ClassLibrary::Model::StationStore::Open(ClassLibrary::Library::curStationPath);
    // Groups the replacement, which takes effect at Commit.
    auto transaction = currentStation.BeginTransaction();
    replaceOnlyRow(currentStation, row);
    transaction.Commit();
    return true;
}

QString AddStationPage::linkToPlay(const Station& row) {
    return platform::orEmpty(row.Rlink1);
}

} // namespace TunevaleUWP
