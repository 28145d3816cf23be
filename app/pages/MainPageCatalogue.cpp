/*
 * Fetches the station catalogue, sorts it by title and hands the listed entries to the view model.
 * The page is first put into its loading state; getStations() then hides the progress ring and
 * shows either the list or stNotFound.
 */
#include "app/pages/MainPage.h"

#include "app/Catalogue.h"
#include "platform/net/HttpClient.h"

using namespace platform;

namespace TunevaleUWP {

void MainPage::showCatalogueLoading() {
    stPR.setVisibility(Visibility::Visible);
    stNotFound.setVisibility(Visibility::Collapsed);
    stations.setVisibility(Visibility::Collapsed);
}

QCoro::Task<> MainPage::getStations() {
    try {
        // A catalogue that the view model already holds is shown without another request.
        if (ViewModel()->Stations()->isEmpty()) {
            stPR.setVisibility(Visibility::Visible);
            const QUrl address(ClassLibrary::Library::stationListUri);
            const HttpResponse answer = co_await HttpClient::GetAsync(address);
            if (auto entries = readCatalogue(answer.text())) {
                sortByTitle(*entries);
                MakeStationList(*entries);
            }
        }
        stations.setVisibility(Visibility::Visible);
    } catch (const std::exception&) {
        stNotFound.setVisibility(Visibility::Visible);
    }
    stPR.setVisibility(Visibility::Collapsed);
}

void MainPage::MakeStationList(const CatalogueEntries& entries) {
    rList.clear();
    for (const auto& entry : entries) {
        // Entries arrive sorted and are dropped without reordering, so rList stays in title order.
        if (entry.visible == ClassLibrary::Model::listed)
            rList.push_back(std::make_shared<const RadioClass>(toDisplayRecord(entry)));
    }
    ViewModel()->setStations(std::make_shared<ViewModels::MainViewModel::Catalogue>(rList));
}

void MainPage::retry_Click() {
    // Hides the earlier failure. That failure left the list empty, so getStations() sends a new
    // request.
    showCatalogueLoading();
    start(getStations());
}

} // namespace TunevaleUWP
