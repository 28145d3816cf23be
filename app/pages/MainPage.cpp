/*
 * Sets up the main page, restores the stored current station and keeps the player panel in step
 * with the player. The constructor attaches the handlers, and OnNavigatedTo then sets the volume,
 * icons and panel before it fills the lists. restoreCurrentStation() reads the stored row, then
 * binds and shows it, or closes the panel when there is none. _hasStation records whether there is
 * a station to fall back on, and abandonChoice() reads it when a new choice fails.
 */
#include "app/pages/MainPage.h"

#include "app/PageTypes.h"
#include "app/Playback.h"
#include "app/pages/ConnectionIds.h"
#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "platform/ui/Application.h"
#include "platform/ui/Frame.h"

using namespace platform;
using platform::foreground::BackgroundMediaPlayer;

namespace TunevaleUWP {
namespace {

struct Icon {
    const char* light;
    const char* dark;

    BitmapImage image(bool isDarkTheme) const {
        return BitmapImage(QUrl(QString("ms-appx:///Assets/Icons/") + (isDarkTheme ? dark : light)));
    }
};

constexpr Icon playIcon{"play.png", "play_w.png"};
constexpr Icon pauseIcon{"pause.png", "pause_w.png"};
constexpr Icon toFavouritesIcon{"tofav.png", "tofav_w.png"};
constexpr Icon webIcon{"web.png", "web_w.png"};
constexpr Icon editIcon{"edit.png", "edit2_w.png"};

// Labels a stream button, so that a rate of 128 reads "128 kbps", and hides it when the rate is
// the absentBitRate marker.
void showStream(const Button& button, const Text& bitRate) {
    button.setContent(orEmpty(bitRate) + " kbps");
    button.setVisibility(visibleIf(bitRate != ClassLibrary::Model::absentBitRate));
}

void showAttachedFlyout(const FrameworkElement& element) {
    // An element with no flyout attached is left alone.
    if (const auto flyout = FlyoutBase::GetAttachedFlyout(element))
        flyout->ShowAt(element);
}

} // namespace

MainPage::MainPage()
    : AppPage(PageTypes::MainPage, "ms-appx:///MainPage.xaml"),
      _settings(fromContainer<ClassLibrary::Services::ISettings>()), _choices(fromContainer<ChoiceOrder>()) {
    InitializeComponent();
    subscribe(*this, &Page::SizeChanged, &MainPage::keepLogoRound);
    // Later changes of state arrive through this event; OnNavigatedTo draws the state that holds
    // on arrival.
    subscribe(BackgroundMediaPlayer::Current(), &MediaPlayer::CurrentStateChanged,
              &MainPage::BackgroundMediaPlayerCurrentStateChanged);
    completeConstruction();
}

// Wraps each markup element in its type by id and attaches its handler. Elements that are needed
// again go into fields; others, such as the context menu items, are wrapped just to attach the
// handler. An id without a case is ignored.
void MainPage::connectElement(int connectionId, QObject* target) {
    // Returns the wrapper so that a case can keep it or, as for WebButton, drop it once the click
    // is attached.
    const auto button = [this, target](auto onClick) {
        Button element(target);
        element.onClick(handler(onClick));
        return element;
    };

    // clang-format off
    switch (connectionId) {
    case MainPageId::Pvt:              Pvt = Pivot(target); break;
    case MainPageId::Favs:             favs = ListView(target);
                                       favs.onSelectionChanged(handler(&MainPage::favs_SelectionChanged)); break;
    case MainPageId::FavPR:            favPR = ProgressRing(target); break;
    case MainPageId::FavNotFound:      favNotFound = Grid(target); break;
    case MainPageId::FavItem:          StackPanel(target).onRightTapped(handler(&MainPage::FavGrid_OnRightTapped)); break;
    case MainPageId::DelFromFav:       MenuFlyoutItem(target).onClick(handler(&MainPage::DelFromFav_OnClick)); break;
    case MainPageId::Stations:         stations = ListView(target);
                                       stations.onSelectionChanged(handler(&MainPage::stations_SelectionChanged)); break;
    case MainPageId::StPR:             stPR = ProgressRing(target); break;
    case MainPageId::StNotFound:       stNotFound = Grid(target); break;
    case MainPageId::Retry:            retry = button(&MainPage::retry_Click); break;
    case MainPageId::StItem:           StackPanel(target).onRightTapped(handler(&MainPage::StGrid_OnRightTapped)); break;
    case MainPageId::AddToFav:         MenuFlyoutItem(target).onClick(handler(&MainPage::AddToFav_OnClick)); break;
    case MainPageId::Gd:               gd = Grid(target); break;
    case MainPageId::RadioNotFound:    radioNotFound = Grid(target); break;
    case MainPageId::SetStation:       setStation = button(&MainPage::setStation_Click); break;
    case MainPageId::Logo:             Logo = Ellipse(target); break;
    case MainPageId::ImgPR:            imgPR = Grid(target); break;
    case MainPageId::L1:               l1 = button(&MainPage::l1_Click); break;
    case MainPageId::L2:               l2 = button(&MainPage::l2_Click); break;
    case MainPageId::L3:               l3 = button(&MainPage::l3_Click); break;
    case MainPageId::ToFavButton:      button(&MainPage::Button_Click_1); break;
    case MainPageId::WebButton:        button(&MainPage::Button_Click); break;
    case MainPageId::EditButton:       button(&MainPage::Button_Click_2); break;
    case MainPageId::PlayButton:       playButton = button(&MainPage::playButton_Click); break;
    case MainPageId::Play:             play = Image(target); break;
    case MainPageId::Edit2:            edit2 = Image(target); break;
    case MainPageId::Web:              web = Image(target); break;
    case MainPageId::ToFav:            tofav = Image(target); break;
    case MainPageId::RadioName:        RadioName = TextBlock(target); break;
    case MainPageId::Volume:           volume = Slider(target);
                                       volume.onValueChanged(handler(&MainPage::Slider_ValueChanged)); break;
    case MainPageId::AddStationButton: AppBarButton(target).onClick(handler(&MainPage::AppBarButton_Click_2)); break;
    case MainPageId::SettingsButton:   AppBarButton(target).onClick(handler(&MainPage::AppBarButton_Click_1)); break;
    case MainPageId::AboutButton:      AppBarButton(target).onClick(handler(&MainPage::AppBarButton_Click)); break;
    case MainPageId::Notice:           notice = Notice(target); break;
    }
    // clang-format on
}

ViewModels::MainViewModel* MainPage::ViewModel() const {
    return qobject_cast<ViewModels::MainViewModel*>(DataContext());
}

void MainPage::OnNavigatedTo(const NavigationEventArgs& e) {
    Page::OnNavigatedTo(e);
    SystemNavigationManager::GetForCurrentView().setAppViewBackButtonVisibility(Visibility::Collapsed);
    stations.setSelectedIndex(-1);
    showCatalogueLoading();

    // Set before the slider moves, because Slider_ValueChanged ignores values while this pointer
    // is null.
    _mediaPlayer = &BackgroundMediaPlayer::Current();
    volume.setValue(_settings.Volume());
    // The slider says nothing when it stood at that value already.
    _mediaPlayer->setVolume(playerVolume(volume.Value()));

    // Comes before the restore: autorun there makes imgPR visible through playSource(), and this
    // call would hide it again unless the player were already buffering.
    showPlayerState(_mediaPlayer->CurrentState());
    const bool isDarkTheme = _settings.IsDarkTheme();
    tofav.setSource(toFavouritesIcon.image(isDarkTheme));
    web.setSource(webIcon.image(isDarkTheme));
    edit2.setSource(editIcon.image(isDarkTheme));

    // A stored station that cannot be read counts as none, and the rest of the arrival goes on.
    if (!succeeds([this] { restoreCurrentStation(); }))
        showPlayer(false);
    // Read back from the panel, because a row without a title returns from restoreCurrentStation()
    // with the panel's visibility unchanged.
    _hasStation = ViewModel()->PlayerVisibility() == Visibility::Visible;

    // The catalogue is started but not waited for, so the favourites below do not depend on the
    // network. When it is switched off its tab is removed; that tab has index 1, so favouritesItem
    // stays valid at 0.
    if (_settings.Popular())
        start(getStations());
    else
        Pvt.RemoveAt(catalogueItem);
    getFavs();
}

void MainPage::restoreCurrentStation() {
    const auto row = readCurrentRow();
    if (!row) {
        showPlayer(false);
        return;
    }

    const auto rc = std::make_shared<const RadioClass>(CL.convertToRadioClass(*row));
    bindStation(rc);
    // An untitled row stays bound but is neither shown as a station nor played.
    if (!rc->Rtitle)
        return;

    showStation(*rc);
    // A stream that is already playing, for instance on return from another page, is not
    // restarted.
    if (_settings.Autorun() && _mediaPlayer->CurrentState() != MediaPlayerState::Playing)
        playSource(_settings.CurrentLink());
}

// Shows either the panel or the notice that there is no station. _hasStation is not touched here,
// so a choice can open the panel early and abandonChoice() can still put back the earlier view.
void MainPage::showPlayer(bool shown) {
    ViewModel()->setPlayerVisibility(visibleIf(shown));
    radioNotFound.setVisibility(visibleIf(!shown));
}

void MainPage::showStation(const RadioClass& station) {
    // From here on a failed choice returns to this station instead of closing the panel.
    _hasStation = true;
    showPlayer(true);
    RadioName.setText(orEmpty(station.Rtitle));
    showStream(l1, station.Rbit1);
    showStream(l2, station.Rbit2);
    showStream(l3, station.Rbit3);
}

// A station whose logo cannot be shown is still a station.
void MainPage::bindStation(const StationPtr& station) {
    ignoringFailures([&] {
        // The station is set first, so a logo that fails leaves the station bound.
        ViewModel()->setCurrentStation(station);
        ViewModel()->setLogoImageSource(station->Rimg);
    });
}

// The button shows what a tap will do: the pause picture while playing, the play picture in any
// other state, buffering included.
void MainPage::showPlayerState(MediaPlayerState state) {
    imgPR.setVisibility(visibleIf(state == MediaPlayerState::Buffering));
    play.setSource((state == MediaPlayerState::Playing ? pauseIcon : playIcon).image(_settings.IsDarkTheme()));
}

void MainPage::keepLogoRound() {
    // Equal sides make the ellipse a circle, so a height of 180 gives a width of 180. The
    // constructor ties this to SizeChanged because the height follows the page.
    Logo.setWidth(Logo.ActualHeight());
}

MainPage* MainPage::mainPageOnScreen() const {
    // The cast gives null when another kind of page is showing, so callers must test the result.
    // What it finds may also be a different MainPage from this one.
    return dynamic_cast<MainPage*>(Frame().Content());
}

QCoro::Task<> MainPage::HardwareButtons_BackPressed(BackPressedEventArgs* e) {
    // The application ends from the main page alone, and not when another handler has already
    // dealt with the key.
    if (!e->Handled && Frame().CurrentSourcePageType() == PageTypes::MainPage)
        Application::Current().Exit();
    // Nothing is awaited here; co_return makes the body a coroutine, which returns the Task.
    co_return;
}

void MainPage::FavGrid_OnRightTapped(const FrameworkElement& sender) {
    showAttachedFlyout(sender);
}

void MainPage::StGrid_OnRightTapped(const FrameworkElement& sender) {
    showAttachedFlyout(sender);
}

void MainPage::setStation_Click() {
    Pvt.setSelectedIndex(catalogueItem);
}

void MainPage::AppBarButton_Click() {
    Frame().Navigate(PageTypes::AboutPage);
}

void MainPage::AppBarButton_Click_1() {
    Frame().Navigate(PageTypes::Settings);
}

void MainPage::AppBarButton_Click_2() {
    Frame().Navigate(PageTypes::AddStationPage);
}

} // namespace TunevaleUWP
