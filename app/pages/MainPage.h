#pragma once

#include "app/ChoiceOrder.h"
#include "app/pages/AppPage.h"
#include "app/view-models/MainViewModel.h"
#include "model/Library.h"
#include "model/StationStore.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/Elements.h"

namespace TunevaleUWP {

/// The current station, the favourites and the catalogue. Its operations lie in files named for their subjects.
///
/// No operation holds `conn` or `conn2` while it waits, so none can find them in use.
class MainPage final : public AppPage {
public:
    MainPage();

    /// Null when the markup's data context is something else.
    ViewModels::MainViewModel* ViewModel() const;

private:
    using RadioClass = ClassLibrary::Model::RadioClass;
    using Station = ClassLibrary::Model::Station;
    using StationPtr = std::shared_ptr<const RadioClass>;

    static constexpr int favouritesItem = 0;
    static constexpr int catalogueItem = 1;

    // MainPage.cpp: arrival, the panel and the ways to the other pages.
    void connectElement(int connectionId, QObject* target) override;
    void OnNavigatedTo(const platform::NavigationEventArgs& e) override;
    QCoro::Task<> HardwareButtons_BackPressed(platform::BackPressedEventArgs* e) override;
    void restoreCurrentStation();
    void showPlayer(bool shown);
    void showStation(const RadioClass& station);
    void bindStation(const StationPtr& station);
    void showPlayerState(platform::MediaPlayerState state);
    void keepLogoRound();
    /// An operation that waited may find that the listener has left, and perhaps come back to a new main page.
    MainPage* mainPageOnScreen() const;
    void FavGrid_OnRightTapped(const platform::FrameworkElement& sender);
    void StGrid_OnRightTapped(const platform::FrameworkElement& sender);
    void setStation_Click();
    void AppBarButton_Click();
    void AppBarButton_Click_1();
    void AppBarButton_Click_2();

    // MainPageCatalogue.cpp
    void showCatalogueLoading();
    QCoro::Task<> getStations();
    void MakeStationList(const std::vector<ClassLibrary::Model::StationClass>& entries);
    void retry_Click();

    // MainPageFavourites.cpp
    void getFavs();
    /// With `delAllStations` it ends without waiting, shows nothing, and fails when the row was not stored.
    QCoro::Task<> addStation(Station stn, QString path, bool delAllStations);
    bool storeIfNew(const Station& row, const QString& path, bool delAllStations);
    QCoro::Task<> storeFavourite(Station row, QString path);
    QCoro::Task<> AddToFav_OnClick(platform::FrameworkElement sender);
    QCoro::Task<> addFromCatalogue(StationPtr record);
    QCoro::Task<> DelFromFav_OnClick(platform::FrameworkElement sender);
    QCoro::Task<> removeFavourite(std::shared_ptr<const Station> row);

    // MainPagePlayback.cpp
    QCoro::Task<> stations_SelectionChanged();
    QCoro::Task<> favs_SelectionChanged();
    QCoro::Task<> makeCurrent(Station row);
    void playChosen(const StationPtr& station);
    void abandonChoice();
    void clearSelections();
    std::optional<Station> readCurrentRow();
    StationPtr getCurrentStation();
    void playButton_Click();
    void playSource(const QString& link);
    void playStream(platform::Text RadioClass::*link);
    void l1_Click();
    void l2_Click();
    void l3_Click();
    void BackgroundMediaPlayerCurrentStateChanged(platform::MediaPlayer* sender);
    void Slider_ValueChanged(double newValue);

    // MainPageStationActions.cpp
    /// Opens the station's site.
    QCoro::Task<> Button_Click();
    /// Adds the station to the favourites.
    void Button_Click_1();
    /// Opens the edit page.
    QCoro::Task<> Button_Click_2();
    bool isCurrentStationFavourite();

    const ClassLibrary::Library CL{};
    /// Null until the page has arrived.
    platform::MediaPlayer* _mediaPlayer = nullptr;
    ClassLibrary::Model::StationStore conn;
    ClassLibrary::Model::StationStore conn2;
    std::vector<StationPtr> rList;
    ClassLibrary::Services::ISettings& _settings;
    ChoiceOrder& _choices;
    /// Whether the panel has a station to show, as opposed to being open for a choice that is still under way.
    bool _hasStation = false;

    platform::Pivot Pvt;
    platform::ListView favs;
    platform::ProgressRing favPR;
    platform::Grid favNotFound;
    platform::ListView stations;
    platform::ProgressRing stPR;
    platform::Grid stNotFound;
    platform::Button retry;
    platform::Grid gd;
    platform::Grid radioNotFound;
    platform::Button setStation;
    platform::Ellipse Logo;
    platform::Grid imgPR;
    platform::Button l1;
    platform::Button l2;
    platform::Button l3;
    platform::Button playButton;
    platform::Image play;
    platform::Image edit2;
    platform::Image web;
    platform::Image tofav;
    platform::TextBlock RadioName;
    platform::Slider volume;
    platform::Notice notice;
};

} // namespace TunevaleUWP
