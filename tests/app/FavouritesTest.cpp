/*
 * Adds, removes and edits favourites through row menus and panel buttons, and checks the dialog
 * that reports each outcome. Rows are planted in the station files before the launch, or changed
 * there behind the running application, to reach states the window alone would not produce.
 * Messages are taken one at a time, since an open dialog stands between the test and the page.
 * Checks for open station files make sure that failures leave none behind.
 */
#include "tests/support/AppFixture.h"

namespace {

using FavouritesTest = AppFixture;

constexpr auto add = "Добавить в избранное";
constexpr auto removal = "Удалить из избранного";
constexpr auto added = "Станция успешно добавлена в избранное!";
constexpr auto removed = "Станция успешно удалена из списка избранных станций!";

TEST_F(FavouritesTest, AreAddedOnceAndRemovedThroughTheMenus) {
    launch();
    EXPECT_TRUE(shows("Ничего не найдено"));
    openTab("Каталог");
    for (const char* const title : {"Гамма", "Альфа"}) {
        pickFromMenu(title, add);
        EXPECT_EQ(takeMessage(), added);
    }
    pickFromMenu("Гамма", add);
    EXPECT_EQ(takeMessage(), "Станция уже в избранном!");
    EXPECT_TRUE(shows("Станция не выбрана"));

    openTab("Избранное");
    // Favourites keep the order in which they were added, unlike the catalogue, which is sorted by
    // title.
    EXPECT_EQ(rows(), (QStringList{"Гамма", "Альфа"}));
    EXPECT_TRUE(isAbout(colourOf(*picturesIn(get("Альфа")).front()), Qt::red));

    // As the current station it has the id 1, which among the favourites is another's.
    clickRow("Альфа");
    pickFromMenu("Альфа", removal);
    EXPECT_EQ(takeMessage(), removed);
    EXPECT_EQ(titlesIn(Library::path), QStringList{"Гамма"});
    expectPlaying("Альфа", "/alpha", 400);

    // The row is gone from the file while the list still shows it. Removing it must count as done
    // and refresh the list.
    sqlite(Library::path, "delete from Station");
    pickFromMenu("Гамма", removal);
    EXPECT_EQ(takeMessage(), removed);
    EXPECT_TRUE(shows("Ничего не найдено"));
}

TEST_F(FavouritesTest, TheMenuOpensByKeyAndByLongPressWithoutChoosing) {
    insertInto(Library::path, {station("Первая", "a"), station("Вторая", "b"), station("Третья", "c")});
    launch();

    // The finger stays down until the menu shows, which makes this a long press.
    touch(get("Первая"), [this] { return shows(removal); });
    EXPECT_TRUE(shows(removal));
    press(Qt::Key_Escape);
    EXPECT_FALSE(shows(removal));

    // Down reaches the second row, Menu opens its menu and the first Return picks the removal. The
    // Return after the check closes the message.
    press(Qt::Key_Down);
    press(Qt::Key_Menu);
    press(Qt::Key_Return);
    EXPECT_EQ(message(), removed);
    press(Qt::Key_Return);

    EXPECT_EQ(message(), "");
    EXPECT_EQ(rows(), (QStringList{"Первая", "Третья"}));
    EXPECT_TRUE(shows("Станция не выбрана"));
    // The list must have the keyboard again after the dialog, or this key would move nothing.
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Третья");
}

TEST_F(FavouritesTest, EveryFailureShowsItsOperationsMessage) {
    insertInto(Library::path, {station("Своя", "a")});
    storeAsCurrent(station("Текущая", "b"));
    refuseInserts(Library::path);
    server.serve(logoPath(2), "", "text/plain", 404);
    launch();

    openTab("Каталог");
    // "Альфа" gets its logo and fails at the refused insert, while "Бета" already fails at the
    // logo. The user sees one message for both.
    for (const char* const title : {"Альфа", "Бета"}) {
        pickFromMenu(title, add);
        EXPECT_EQ(takeMessage(), "Станция не добавлена!");
    }

    // Such bytes are no SQLite database, so each access to the favourites fails from here on,
    // while the rows already loaded can still be picked.
    sandbox::writeFile(Library::path, QByteArray(4096, 'x'));
    click("В избранное");
    EXPECT_EQ(takeMessage(), "Станция не добавлена!");
    click("Изменить");
    EXPECT_EQ(takeMessage(), "Добавьте станцию в список избранных!");
    openTab("Избранное");
    pickFromMenu("Своя", removal);
    EXPECT_EQ(takeMessage(), "Возникла ошибка при удалении станции из списка избранных станций. Попробуйте еще раз.");
    EXPECT_EQ(openStationFiles(), 0);

    sandbox::writeFile(Library::curStationPath, QByteArray(4096, 'x'));
    // Leaving and returning makes the page read both ruined files afresh; it has to open with
    // empty lists instead of failing.
    click("Настройки");
    click("Назад");
    EXPECT_TRUE(shows("Ничего не найдено"));
    EXPECT_TRUE(shows("Станция не выбрана"));
}

TEST_F(FavouritesTest, SlowAdditionsReportInTurnAndReachTheNewPage) {
    launch();
    openTab("Каталог");
    // Both additions stay unfinished while the page that started them is left.
    server.hold(logoFolder + QString("*"));
    pickFromMenu("Альфа", add);
    pickFromMenu("Бета", add);
    click("О программе");
    click("Назад");
    server.release(logoFolder + QString("*"));
    // With both rows stored before a message is read, the second report has to wait its turn and
    // not replace the first.
    ASSERT_EVENTUALLY(rowsOf(Library::path).size() == 2);

    EXPECT_EQ(takeMessage(), added);
    EXPECT_EQ(takeMessage(), added);
    // The logos may arrive in either order, so the order of the rows is left open.
    EXPECT_THAT(rows(), testing::UnorderedElementsAre("Альфа", "Бета"));
}

TEST_F(FavouritesTest, TheCurrentStationCanBeEditedOnceItIsAFavourite) {
    // The two links differ only in letter case and count as different, so the current station is
    // not yet a favourite and may be added.
    insertInto(Library::path, {station("Другая", "HTTP://A/")});
    storeAsCurrent(station("Текущая", "http://a/"));
    launch();

    click("Изменить");
    EXPECT_EQ(takeMessage(), "Добавьте станцию в список избранных!");
    click("В избранное");
    EXPECT_EQ(takeMessage(), added);
    EXPECT_EQ(rows(), (QStringList{"Другая", "Текущая"}));
    click("В избранное");
    EXPECT_EQ(takeMessage(), "Станция уже в избранном!");

    click("Изменить");
    EXPECT_EQ(pageName(), "EditStationPage");
    EXPECT_EQ(openStationFiles(), 0);
}

TEST_F(FavouritesTest, TheSiteButtonOpensOnlyAWellFormedAddress) {
    storeAsCurrent(station("Текущая", "a"));
    launch();
    // Each value is pasted into the statement as SQL, hence the inner quotes and the bare null.
    // Missing, empty, without a scheme, with a space in the host or pointing to a file: none of
    // these may open.
    for (const char* const site :
         {"null", "''", "'site.example'", "'http://a b'", "'file:///bin/sh'", "'https://site.example/?a=1&b=$(x)'"}) {
        sqlite(Library::curStationPath, QString("update Station set Rweb = ") + site);
        click("Сайт станции");
    }
    // Without a current row the buttons must do nothing, not even report.
    sqlite(Library::curStationPath, "delete from Station");
    click("Сайт станции");
    click("В избранное");

    // The address arrives character for character, with & and $(x) not interpreted by a shell.
    EXPECT_EQ(launched, QStringList{"https://site.example/?a=1&b=$(x)"});
    EXPECT_EQ(message(), "");
    EXPECT_EQ(openStationFiles(), 0);
}

} // namespace
