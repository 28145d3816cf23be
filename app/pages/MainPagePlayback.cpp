/*
 * Turns a choice in either list, or a tap on a stream button, into the current station and its
 * sound. A choice goes through makeCurrent(), which stores the row and the link, and then
 * playChosen(), which starts playback and updates the page. If either fails, abandonChoice() puts
 * the panel back. Catalogue choices wait for a conversion, so a ticket from _choices tells them
 * whether a later choice has overtaken them. The play button and autorun use the link kept in
 * _settings.
 */
#include "app/pages/MainPage.h"

#include "app/Messages.h"
#include "app/PageTypes.h"
#include "app/Playback.h"
#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "platform/ui/Frame.h"

#include <cmath>

using namespace platform;
using ClassLibrary::Library;

namespace TunevaleUWP {
namespace {

// Below this height the logo counts as not laid out, which avoids comparing a double with exactly
// zero.
constexpr double noHeight = 0.0001;

} // namespace

QCoro::Task<> MainPage::stations_SelectionChanged() {
    // clearSelections() sets -1, and that change must not count as a choice.
    if (stations.SelectedIndex() < 0)
        co_return;
    const auto record = stations.SelectedItem<RadioClass>();
    const auto choice = _choices.choose();
    showPlayer(true);
    imgPR.setVisibility(Visibility::Visible);

    try {
        const Station row = co_await CL.convertToSQLRadioClass(*record);
        // If A is chosen here and then B among the favourites while A is being converted, A
        // resumes, finds itself overtaken and leaves B in place. One test is enough, because
        // makeCurrent() does not wait.
        if (choice.isOvertaken())
            co_return;
        co_await makeCurrent(row);
        playChosen(getCurrentStation());
    } catch (const std::exception&) {
        // An overtaken choice must not clear the selection or panel that now belongs to the later
        // one.
        if (!choice.isOvertaken())
            abandonChoice();
        co_return;
    }

    // A panel that was never laid out shows the station only on a new page.
    if (isOnScreen() && std::abs(Logo.ActualHeight()) < noHeight)
        ignoringFailures([this] { Frame().Navigate(PageTypes::MainPage); });
}

QCoro::Task<> MainPage::favs_SelectionChanged() {
    if (favs.SelectedIndex() < 0)
        co_return;
    const auto row = favs.SelectedItem<Station>();
    // The ticket is not kept, as nothing here waits; the call itself overtakes a catalogue choice
    // still being converted.
    _choices.choose();

    try {
        co_await makeCurrent(*row);
        // ActualHeight is 0 before layout, so the declared height stands in.
        Logo.setWidth(Logo.ActualHeight() > 0 ? Logo.ActualHeight() : Logo.Height());
        playChosen(std::make_shared<const RadioClass>(CL.convertToRadioClass(*row)));
    } catch (const std::exception&) {
        abandonChoice();
    }
}

// Never waits.
QCoro::Task<> MainPage::makeCurrent(Station row) {
    // The link is staged first and committed last; when storing the row throws, the commit is not
    // reached.
    auto settings = stageCurrentLink(_settings, orEmpty(row.Rlink1), orEmpty(row.Rtitle));
    co_await addStation(row, Library::curStationPath, true);
    commitCurrentLink(std::move(settings));
}

// The station is stored; the sound and the page on screen follow it.
void MainPage::playChosen(const StationPtr& station) {
    sendPlay(orEmpty(station->Rlink1));

    bindStation(station);
    if (MainPage* const page = mainPageOnScreen()) {
        page->showStation(*station);
        page->imgPR.setVisibility(Visibility::Visible);
    }
    // Deselecting lets the listener choose the same station again and have it count as a change.
    clearSelections();
    Pvt.setSelectedIndex(favouritesItem);
}

void MainPage::abandonChoice() {
    clearSelections();
    if (MainPage* const page = mainPageOnScreen()) {
        // Returns to the earlier station if there was one, otherwise closes the panel that was
        // opened for the choice.
        page->showPlayer(page->_hasStation);
        page->showPlayerState(_mediaPlayer->CurrentState());
        page->notice.Show(Messages::stationNotOpened);
    }
}

// Both, since a choice in one list may have overtaken one in the other.
void MainPage::clearSelections() {
    stations.setSelectedIndex(-1);
    favs.setSelectedIndex(-1);
}

std::optional<MainPage::Station> MainPage::readCurrentRow() {
    const auto opened = openInto(conn, Library::curStationPath);
    return conn.First();
}

MainPage::StationPtr MainPage::getCurrentStation() {
    const auto row = readCurrentRow();
    if (!row)
        throw Error("there is no current station");
    return std::make_shared<const RadioClass>(CL.convertToRadioClass(*row));
}

void MainPage::playButton_Click() {
    _mediaPlayer = &foreground::BackgroundMediaPlayer::Current();
    if (_mediaPlayer->CurrentState() == MediaPlayerState::Playing)
        sendStop();
    else
        playSource(_settings.CurrentLink());
}

void MainPage::playSource(const QString& link) {
    imgPR.setVisibility(Visibility::Visible);
    sendPlay(link);
}

void MainPage::playStream(Text RadioClass::*link) {
    // Saved before playing, so after l2_Click() the play button and autorun also use the second
    // link. With no current station, getCurrentStation() throws before the setting is touched.
    _settings.setCurrentLink(orEmpty((*getCurrentStation()).*link));
    playSource(_settings.CurrentLink());
}

void MainPage::l1_Click() {
    playStream(&RadioClass::Rlink1);
}

void MainPage::l2_Click() {
    playStream(&RadioClass::Rlink2);
}

void MainPage::l3_Click() {
    playStream(&RadioClass::Rlink3);
}

// Runs on the player's thread.
void MainPage::BackgroundMediaPlayerCurrentStateChanged(MediaPlayer* sender) {
    // Read here so that the queued function needs no access to sender. Wait() then holds this
    // thread until the state is drawn, which keeps successive states in order.
    const MediaPlayerState state = sender->CurrentState();
    Dispatcher().RunAsync(CoreDispatcherPriority::Normal, [this, state] { showPlayerState(state); }).Wait();
}

void MainPage::Slider_ValueChanged(double newValue) {
    // Values reported before the page has arrived must not overwrite the saved volume.
    if (!_mediaPlayer)
        return;
    _mediaPlayer->setVolume(playerVolume(newValue));
    // Keeps the slider's own value, not the converted one, because OnNavigatedTo puts it back into
    // the slider.
    _settings.setVolume(newValue);
}

} // namespace TunevaleUWP
