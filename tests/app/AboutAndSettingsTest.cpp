/*
 * Drives the settings and about pages through the interface by clicking and pressing keys, then
 * checks pixels, pictures, texts, stored settings, the station database and the requests to a test
 * server. Settings and stations that a test needs are put in place before `launch()`, so the
 * application starts with them. Controls are found by their Russian captions, so a changed caption
 * breaks the lookup.
 */
#include "platform/imaging/BitmapImage.h"
#include "tests/support/AppFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class SettingsPageTest : public AppFixture {
protected:
    // Two pixels in from the bottom left corner, where the page's own background is expected.
    QColor pageColour() const { return colourAt({2, window().height() - 2}); }

    QStringList panelIcons() const {
        QStringList files;
        for (const char* const button : {"Воспроизвести", "В избранное", "Сайт станции", "Изменить"}) {
            const auto image = picturesIn(get(button)).back()->property("source").value<platform::BitmapImage>();
            EXPECT_TRUE(image.isPicture()) << button;
            files << image.UriSource().toString().remove("ms-appx:///Assets/Icons/");
        }
        return files;
    }
};

TEST_F(SettingsPageTest, TheSwitchesShowAndStoreTheSettings) {
    settings.setAutorun(true);
    launch();
    click("Настройки");
    EXPECT_EQ(get("Автозапуск").property("checked"), true);

    click("Автозапуск");
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_FALSE(settings.Autorun());
    EXPECT_FALSE(settings.Popular());
    EXPECT_FALSE(settings.IsDarkTheme());
    // Popular was false a moment ago, so the change to true shows that Return worked the focused
    // switch.
    press(Qt::Key_Return);
    EXPECT_TRUE(settings.Popular());
}

TEST_F(SettingsPageTest, TheThemeRecoloursPagesDialogsAndIcons) {
    storeAsCurrent(station("Своя", "a"));
    launch();
    EXPECT_EQ(pageColour(), Qt::white);
    EXPECT_EQ(panelIcons(), (QStringList{"play.png", "tofav.png", "web.png", "edit.png"}));

    click("Настройки");
    click("Тёмная тема");
    EXPECT_EQ(pageColour(), Qt::black);
    click("Очистить избранное");
    EXPECT_EQ(get("Хотите очистить избранное?").property("color"), QColor(Qt::white));
    click("Отмена");

    click("Назад");
    // The versions for the dark theme add `_w` to the name, except the edit icon, which changes
    // from `edit.png` to `edit2_w.png`.
    EXPECT_EQ(panelIcons(), (QStringList{"play_w.png", "tofav_w.png", "web_w.png", "edit2_w.png"}));
    for (const char* const button : {"Добавить станцию", "О программе"}) {
        click(button);
        EXPECT_EQ(pageColour(), Qt::black);
        click("Назад");
    }
}

TEST_F(SettingsPageTest, APhonesStatusBarFollowsTheTheme) {
    // Has to precede `launch()`, because the window passes `isPhone()` to its shell while it is
    // constructed.
    qputenv("TUNEVALE_DEVICE", "phone");
    settings.setIsDarkTheme(true);
    launch();
    // One sample lies in the strip at the top, the other is the title's text colour, so background
    // and foreground are both covered.
    const auto colours = [this] { return QList{colourAt({2, 2}), get("Тюнвейл").property("color").value<QColor>()}; };
    EXPECT_EQ(colours(), (QList<QColor>{Qt::black, Qt::white}));

    click("Настройки");
    click("Тёмная тема");
    EXPECT_EQ(colours(), (QList<QColor>{Qt::white, Qt::black}));
}

TEST_F(SettingsPageTest, OnlyYesClearsTheFavouritesAndTheStationPlaysOn) {
    insertInto(Library::path, {station("Своя", server.url("/alpha"))});
    launch();
    clickRow("Своя");
    click("Настройки");

    // Three ways to decline: the Cancel button, Escape and the mouse's back button. The last two
    // go through the window's event filter, which must close the dialog and leave the page alone.
    for (const auto& decline :
         std::vector<std::function<void()>>{[this] { click("Отмена"); }, [this] { press(Qt::Key_Escape); },
                                            [this] { click(QPoint(5, 5), Qt::BackButton); }}) {
        click("Очистить избранное");
        EXPECT_EQ(message(), "Хотите очистить избранное?");
        decline();
        EXPECT_EQ(message(), "");
        EXPECT_EQ(pageName(), "Settings");
        EXPECT_EQ(openStationFiles(), 0);
    }
    EXPECT_EQ(rowsOf(Library::path).size(), 1);

    click("Очистить избранное");
    click("Да");
    EXPECT_EQ(takeMessage(), "Список избранных станций успешно удален!");
    EXPECT_TRUE(shows("Ничего не найдено"));
    expectPlaying("Своя", "/alpha", 400);
    // Still the one request from the first click, so the stream was not restarted.
    EXPECT_EQ(server.requests("/alpha"), 1);
}

TEST_F(SettingsPageTest, AFailureToClearIsReportedAndThePageStays) {
    launch();
    click("Настройки");
    // The missing table makes the clearing fail only after Yes is clicked.
    sqlite(Library::path, "drop table Station");
    click("Очистить избранное");
    click("Да");
    EXPECT_EQ(takeMessage(), "Не удалось удалить список избранных станций!");
    EXPECT_EQ(openStationFiles(), 0);

    QFile::remove(Library::path);
    // Puts a folder where the database file was. This time the failure is reported without a Yes
    // being clicked.
    sandbox::writeFile(Library::path + "/a folder in its place", "");
    click("Очистить избранное");
    EXPECT_EQ(takeMessage(), "Не удалось удалить список избранных станций!");
    EXPECT_EQ(pageName(), "Settings");
}

using AboutPageTest = AppFixture;

TEST_F(AboutPageTest, ShowsTheProjectsVersionAndOpensThreeLinks) {
    // Taken from the build script, so a new version needs no change here.
    const QString version = QRegularExpression("project\\(tunevale VERSION (\\S+)")
                                .match(sandbox::readFile(SOURCE_DIR "/CMakeLists.txt"))
                                .captured(1);
    launch();
    click("О программе");
    EXPECT_TRUE(shows("ТЮНВЕЙЛ"));
    EXPECT_TRUE(shows("Версия: " + version));

    for (const char* const button : {"Оценить", "Написать нам", "Наш сайт"})
        click(button);
    EXPECT_EQ(launched, (QStringList{"ms-windows-store://review/?ProductId=9WXQZK7TPLM2",
                                     "mailto:?to=support@tunevale.example&subject=Тюнвейл для Windows 10&body=",
                                     server.url("")}));
}

} // namespace
