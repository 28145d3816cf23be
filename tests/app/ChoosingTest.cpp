/*
 * Follows a chosen station from the tap to the sound, checking the panel, the stored row and the
 * stream that is opened. Streams are told apart by their tone, such as 400 for /alpha and 800 for
 * /beta. A choice from the catalogue first fetches the logo, so holding that logo keeps the choice
 * unfinished; chooseSlowly begins such a choice and deliverLogo ends it. In between, tests choose
 * again, change pages, make storage fail or close the application. Streams with no requests prove
 * that a choice was dropped.
 */
#include "app/Playback.h"
#include "tests/support/AppFixture.h"

#include <csignal>

using enum platform::MediaPlayerState;

namespace {

class ChoosingTest : public AppFixture {
protected:
    void chooseFromCatalogue(const QString& title) {
        openTab("Каталог");
        clickRow(title);
    }

    /// Taps a station whose logo does not come until it is released.
    void chooseSlowly(const QString& title, int logo) {
        openTab("Каталог");
        // The list's own logo downloads must be over before the hold. Otherwise the one connection
        // awaited below could belong to the list and not to the choice.
        ASSERT_EVENTUALLY(server.requests(logoFolder) >= 3 && server.openConnections(logoFolder) == 0);
        server.hold(logoPath(logo));
        clickRow(title);
        ASSERT_EVENTUALLY(server.openConnections(logoPath(logo)) == 1);
    }

    /// Releases a logo and waits until the application has it.
    void deliverLogo(int logo) {
        server.release(logoPath(logo));
        // The closed connection shows that the server is done, the download count that the
        // application is too; either alone could be early.
        ASSERT_EVENTUALLY(server.openConnections(logoPath(logo)) == 0 && downloadsUnderWay() == 0);
    }
};

TEST(VolumeTest, IsInHundredthsWithAHalfGoingToTheEvenOne) {
    // Halves go to the even hundredth: 12.5 gives 0.12 and 56.5 gives 0.56, where rounding up
    // would give 0.13 and 0.57. 13.5 gives 0.14 either way.
    for (const auto& [slider, volume] : {std::pair{0.0, 0.0}, {50, 0.5}, {12.5, 0.12}, {13.5, 0.14}, {56.5, 0.56}})
        EXPECT_DOUBLE_EQ(TunevaleUWP::playerVolume(slider), volume);
}

TEST_F(ChoosingTest, ATapPlaysAndTheControlsWork) {
    launch();
    EXPECT_TRUE(shows("Станция не выбрана"));
    chooseFromCatalogue("Бета");

    expectPlaying("Бета", "/beta", 800);
    // The stored row carries the picture itself in Base64, not its address.
    EXPECT_EQ(rowsOf(Library::curStationPath).front().Rimg, pictureFile(Qt::green).toBase64());
    EXPECT_TRUE(isAbout(colourOf(panelLogo()), Qt::green));
    EXPECT_FALSE(shows("Станция не выбрана"));
    EXPECT_FALSE(shows("0 kbps"));
    EXPECT_TRUE(find("Ничего не найдено")) << "the pivot turns to the favourites";

    click("64 kbps");
    expectPlaying("Бета", "/beta-low", 1200);
    click("Пауза");
    ASSERT_EVENTUALLY(sound.isSilent() && shows("Воспроизвести"));
    click("Воспроизвести");
    expectPlaying("Бета", "/beta-low", 1200);
    // Pausing from outside the application must change its button as well.
    playerctl({"pause"});
    get("Воспроизвести");

    // Choosing the same station again returns to its first stream, although the low one was last
    // in use.
    chooseFromCatalogue("Бета");
    expectPlaying("Бета", "/beta", 800);
}

TEST_F(ChoosingTest, TheOverlayShowsExactlyWhileThePlayerWorksOnIt) {
    // The held stream keeps the player opening, so the overlay has a lasting state to show.
    storeAsCurrent(station("Своя", server.hold("/alpha")));
    launch();
    EXPECT_FALSE(isBusy());
    click("Воспроизвести");
    ASSERT_EVENTUALLY(server.openConnections("/alpha") == 1 && isBusy());
    // Coming back to the page must bring the overlay back, as the player is still at work.
    click("О программе");
    click("Назад");
    EXPECT_TRUE(isBusy());

    // The overlay must also end when the playback program dies and can report nothing more.
    endPlaybackProgram(SIGKILL);
    ASSERT_EVENTUALLY(!isBusy());

    server.release("/alpha");
    // With an empty stored link there is nothing to open; the player must end as stopped instead
    // of staying busy.
    settings.setCurrentLink("");
    click("Воспроизвести");
    ASSERT_EVENTUALLY(playerState() == Stopped && !isBusy());

    // The rate button takes its link from the station, so it works despite the emptied setting.
    click("128 kbps");
    expectPlaying("Своя", "/alpha", 400);
    EXPECT_FALSE(isBusy());
}

TEST_F(ChoosingTest, ArrivalShowsTheStoredStationAndPlaysNothing) {
    Station row = station("Своя", server.url("/alpha"));
    row.Rimg = "not Base64";
    row.Rbit1 = "0";
    row.Rbit2 = "";
    row.Rbit3 = "abc";
    storeAsCurrent(row);
    launch();

    EXPECT_TRUE(panelShows("Своя"));
    EXPECT_TRUE(showsDefaultLogo(panelLogo()));
    // A rate of "0" hides its button. An empty rate and one that is no number keep theirs, with
    // the text unchanged.
    EXPECT_EQ(names(QAccessible::Button).filter("kbps"), (QStringList{" kbps", "abc kbps"}));
    // Once the catalogue has been requested the start is well under way, so a player that is still
    // closed was not started by the arrival.
    ASSERT_EVENTUALLY(server.requests(cataloguePath) == 1);
    EXPECT_EQ(playerState(), Closed);

    for (const QSize size : {QSize(1000, 700), QSize(360, 600)}) {
        resize(size);
        EXPECT_EQ(panelLogo().width(), panelLogo().height());
    }
}

TEST_F(ChoosingTest, AutorunPlaysTheLastStreamAtTheStoredVolumeAndOnlyOnce) {
    storeAsCurrent(station("Своя", server.url("/alpha")));
    // The stored link differs from the station's own on purpose: autorun has to resume /beta while
    // showing the station's title.
    settings.setCurrentLink(server.url("/beta"));
    settings.setAutorun(true);
    settings.setVolume(0);
    launch();

    get("Пауза");
    // The end is fixed when the lambda is created, so this waits for half a second of new
    // recording. The peak of zero is thereby measured over sound that was really captured.
    ASSERT_TRUE(waitUntil([this, end = sound.recorded() + 500ms] { return sound.recorded() > end; }));
    EXPECT_EQ(sound.peak(), 0);

    click("Громкость");
    EXPECT_EQ(settings.Volume(), 50);
    press(Qt::Key_Right);
    EXPECT_EQ(settings.Volume(), 51);
    // The click sets 50 and the key adds 1, so the tone should reach 0.51 of its full level, give
    // or take 0.04.
    ASSERT_EVENTUALLY(std::abs(sound.level(800) / SoundServer::toneLevel - 0.51) < 0.04);

    click("Настройки");
    click("Назад");
    expectPlaying("Своя", "/beta", 800);
    // Returning from the settings opens the main page again, and a second autorun would show here
    // as a second request.
    EXPECT_EQ(server.requests("/beta"), 1);
}

TEST_F(ChoosingTest, TheLastChoiceWinsOverOneWithASlowLogo) {
    insertInto(Library::path, {station("Своя", server.url("/gamma"))});
    launch();

    chooseSlowly("Альфа", 1);
    clickRow("Бета");
    expectPlaying("Бета", "/beta", 800);
    // The overtaken choice gets its logo only now, when it must no longer replace the station that
    // plays.
    deliverLogo(1);
    expectPlaying("Бета", "/beta", 800);

    // The same race, but with a page change in between and a later choice from the favourites.
    chooseSlowly("Альфа", 1);
    click("О программе");
    click("Назад");
    clickRow("Своя");
    deliverLogo(1);
    expectPlaying("Своя", "/gamma", 1200);
    EXPECT_EQ(server.requests("/alpha"), 0);
}

TEST_F(ChoosingTest, AChoiceEndsOnThePageThatIsThenOnScreen) {
    launch();
    chooseSlowly("Альфа", 1);
    click("Настройки");
    click("Назад");
    // The page that took the tap has been left, so the result has to reach the one opened since.
    deliverLogo(1);
    expectPlaying("Альфа", "/alpha", 400);

    chooseSlowly("Бета", 2);
    click("Настройки");
    deliverLogo(2);
    // Only the sound can be awaited, as the settings page is on screen and the finished choice
    // must not navigate away from it.
    ASSERT_EVENTUALLY(sound.hears(800));
    EXPECT_EQ(pageName(), "Settings");
    click("Назад");
    expectPlaying("Бета", "/beta", 800);
}

TEST_F(ChoosingTest, AChoiceWithoutItsLogoChangesNothingAndCanBeMadeAgain) {
    server.serve(logoPath(1), "gone", "text/plain", 404);
    launch();
    chooseFromCatalogue("Альфа");

    get("Не удалось открыть станцию");
    EXPECT_TRUE(shows("Станция не выбрана"));
    EXPECT_FALSE(isBusy());
    // The failure is shown on the page and not in a dialog that would need closing.
    EXPECT_EQ(message(), "");
    EXPECT_EQ(titlesIn(Library::curStationPath), QStringList());

    serveCatalogue(server);
    clickRow("Альфа");
    expectPlaying("Альфа", "/alpha", 400);
}

TEST_F(ChoosingTest, AChoiceThatCannotBeStoredLeavesTheEarlierStation) {
    insertInto(Library::path, {station("Своя", server.url("/gamma"))});
    launch();
    chooseFromCatalogue("Альфа");
    expectPlaying("Альфа", "/alpha", 400);
    // Comes after the first station is playing, so that there is an earlier choice to keep.
    refuseInserts(Library::curStationPath);

    clickRow("Своя");
    EXPECT_TRUE(shows("Не удалось открыть станцию"));
    // The favourite fails right at the tap, whereas this one fails only after its logo has
    // arrived.
    chooseSlowly("Бета", 2);
    deliverLogo(2);

    refuseInserts(Library::curStationPath, false);
    // Moves the failure one step on: the row can be written again, but the setting with its title
    // is refused by the trigger.
    sqlite(sandbox::path("data/tunevale/settings.sqlite"),
           "create trigger refusal before insert on Setting when new.Key = 'currentLinkTitle' "
           "begin select raise(abort, 'refused'); end");
    openTab("Избранное");
    clickRow("Своя");

    expectPlaying("Альфа", "/alpha", 400);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(server.requests("/beta") + server.requests("/gamma"), 0);
}

TEST_F(ChoosingTest, AChoiceWhoseRowIsStoredIsShownAndPlayed) {
    insertInto(Library::path, {station("Первая", server.url("/alpha")), station("Вторая", server.url("/beta"))});
    launch();
    clickRow("Первая");
    expectPlaying("Первая", "/alpha", 400);
    tolerate("settings.sqlite");

    // The object lives to the end of the test, so the settings stay unwritable while the choice is
    // stored and played.
    const NoRoomForSettings noRoom;
    clickRow("Вторая");
    EXPECT_EQ(titlesIn(Library::curStationPath), QStringList{"Вторая"});
    ASSERT_FALSE(shows("Не удалось открыть станцию"));
    EXPECT_TRUE(panelShows("Вторая"));
    EXPECT_THAT(sandbox::errorOutput(), Mentions("settings.sqlite"));
    ASSERT_EVENTUALLY(sound.hears(800));
}

TEST_F(ChoosingTest, ArrowsOnlyMoveTheFocusAndEnterOrATouchChooses) {
    launch();
    openTab("Каталог");
    get("Альфа");
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Бета");
    EXPECT_TRUE(shows("Станция не выбрана"));

    press(Qt::Key_Return);
    expectPlaying("Бета", "/beta", 800);
    // The choice turns the pivot to the favourites, and the focus goes to that tab instead of
    // staying on a row no longer in view.
    EXPECT_EQ(focusedName(), "Избранное");

    openTab("Каталог");
    // The condition holds at once, so the finger lifts immediately and this counts as a tap, not a
    // long press.
    touch(get("Гамма"), [] { return true; });
    expectPlaying("Гамма", "/gamma", 1200);
}

TEST_F(ChoosingTest, AStationTappedJustBeforeClosingPlays) {
    insertInto(Library::path, {station("Своя", server.url("/alpha"))});
    launch();
    clickRow("Своя");
    closeApplication();
    // The playback program makes the sound, so the tapped station has to reach it before the
    // window goes.
    ASSERT_EVENTUALLY(sound.hears(400));
}

TEST_F(ChoosingTest, ClosingWhileThePlayerWaitsForTheWindowNeitherHangsNorCrashes) {
    storeAsCurrent(station("Своя", server.url("/alpha")));
    launch();
    click("Воспроизвести");
    get("Пауза");
    chooseSlowly("Бета", 2);

    // No events run here, so the state handler is left waiting for this thread.
    TunevaleUWP::sendStop();
    while (playerState() == Playing)
        std::this_thread::yield();
    closeApplication();

    // The choice still waiting for its logo must not be stored while the application closes.
    EXPECT_EQ(titlesIn(Library::curStationPath), QStringList{"Своя"});
}

} // namespace
