/*
 * Loads the current station into the form and, on saving, replaces both the favourite it came from
 * and the row of the current station. OnNavigatedTo keeps the row in _edited, and store() uses
 * that copy to find the old favourite. The base class calls linkToPlay() and then store(), and
 * saves the chosen link only when store() returns true.
 */
#include "app/pages/EditStationPage.h"

#include "app/Messages.h"
#include "app/PageTypes.h"

using ClassLibrary::Library;
using platform::orEmpty;

namespace TunevaleUWP {

EditStationPage::EditStationPage()
    : StationFormPage(PageTypes::EditStationPage, "ms-appx:///EditStationPage.xaml",
                      {.saved = Messages::updated, .failed = Messages::notUpdated}) {
    InitializeComponent();
    completeConstruction();
}

void EditStationPage::OnNavigatedTo(const platform::NavigationEventArgs&) {
    _edited = ClassLibrary::Model::StationStore::Open(Library::curStationPath).First();
    const auto opened = openInto(conn, Library::path);
    // _edited is tested first because the count reads through it. With no station, or one that is
    // not a favourite, the form is left unfilled.
    if (!_edited || conn.CountByLink1(_edited->Rlink1) == 0)
        return;

    // A logo that cannot be decoded leaves the default one.
    platform::ignoringFailures([this] { logo.setSource(CL.convertToImage(orEmpty(_edited->Rimg))); });
    fill({
        .name = orEmpty(_edited->Rtitle),
        .link1 = orEmpty(_edited->Rlink1),
        .bit1 = orEmpty(_edited->Rbit1),
        .site = orEmpty(_edited->Rweb),
        .link2 = orEmpty(_edited->Rlink2),
        .bit2 = orEmpty(_edited->Rbit2),
        .link3 = orEmpty(_edited->Rlink3),
        .bit3 = orEmpty(_edited->Rbit3),
    });
}

// One transaction over both files: the old favourite goes only if everything that replaces it is stored.
bool EditStationPage::store(const Station& row) {
    auto currentStation = conn.Attach(Library::curStationPath);
    auto transaction = conn.BeginTransaction();

    const bool keepsItsLink = _edited && _edited->Rlink1 == row.Rlink1;
    // An unchanged link would find the very favourite being edited, so the count is skipped for
    // it. Changing link A to B when B is already stored returns false before anything is deleted.
    if (!keepsItsLink && conn.CountByLink1(row.Rlink1) > 0)
        return false;
    if (const auto favourite = _edited ? conn.FirstByLink1(_edited->Rlink1) : std::nullopt)
        conn.DeleteById(favourite);
    conn.Insert(row);
    replaceOnlyRow(currentStation, row);

    transaction.Commit();
    return true;
}

QString EditStationPage::linkToPlay(const Station& row) {
    // A listener on the second stream stays there if its address survives the edit; otherwise the
    // first link takes over. The empty test keeps an unset choice from matching a blank link.
    const QString chosen = _settings.CurrentLink();
    const bool isStillOffered = !chosen.isEmpty() && (chosen == row.Rlink2 || chosen == row.Rlink3);
    return isStillOffered ? chosen : orEmpty(row.Rlink1);
}

} // namespace TunevaleUWP
