/*
 * Drives the running application through its pages and checks where each way back leads. Tests
 * launch it through the fixture, click buttons by their visible names, and compare pageName() or
 * the frame's content with what they expect. The table pageOfButton ties a button to the page it
 * opens, and two tests walk through it in full. Leaving the application is tested last in its
 * test, since it hides the window that the earlier steps need.
 */
#include "app/PageTypes.h"
#include "platform/storage/ApplicationData.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Window.h"
#include "tests/support/AppFixture.h"

namespace {

class NavigationTest : public AppFixture {
protected:
    static platform::Frame& frame() { return *platform::Window::Current().Content(); }

    const std::map<QString, QString> pageOfButton{{"Добавить станцию", "AddStationPage"},
                                                  {"Изменить", "EditStationPage"},
                                                  {"Настройки", "Settings"},
                                                  {"О программе", "AboutPage"}};

    void launchWithFavourite() {
        insertInto(Library::path, {station("Своя", "http://a/")});
        storeAsCurrent(station("Своя", "http://a/"));
        launch();
    }
};

TEST_F(NavigationTest, EveryPageGoesBackInEveryWayAndIsFreed) {
    launchWithFavourite();
    const std::vector<std::function<void()>> waysBack{
        [this] { click("Назад"); },
        [this] { press(Qt::Key_Escape); },
        [this] { press(Qt::Key_Left, Qt::AltModifier); },
        [this] { click(QPoint(5, 300), Qt::BackButton); },
    };
    for (const auto& [button, page] : pageOfButton) {
        for (const auto& goBack : waysBack) {
            click(button);
            ASSERT_EQ(pageName(), page);
            // A QPointer turns null when its object is destroyed, so it can show that the page was
            // freed. The check waits, because the page may outlive the navigation by a moment.
            const QPointer left = frame().Content();
            goBack();
            ASSERT_EQ(pageName(), "MainPage");
            EXPECT_FALSE(shows("Назад"));
            ASSERT_EVENTUALLY(!left);
        }
    }
    // On the main page there is nothing to go back to, and without the phone setting neither key
    // may close the window.
    press(Qt::Key_Escape);
    press(Qt::Key_Back);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(NavigationTest, ASecondLaunchKeepsThePageAndGoesBackOnePageAtATime) {
    launch();
    click("Настройки");
    frame().Navigate(TunevaleUWP::PageTypes::AboutPage);
    const platform::Page* const page = frame().Content();

    launchAgain();
    EXPECT_EQ(frame().Content(), page);
    click("Назад");
    EXPECT_EQ(pageName(), "Settings");
}

TEST_F(NavigationTest, OnAPhoneTheBackKeyLeadsToTheMainPageAndThenOut) {
    qputenv("TUNEVALE_DEVICE", "phone");
    launchWithFavourite();
    int navigations = 0;
    // Connected after the launch, so the first page is not counted. Four buttons, each with one
    // way there and one way back, give the 8 expected at the end; the last two presses of Back add
    // none.
    QObject::connect(&frame(), &platform::Frame::Navigated, [&navigations] { ++navigations; });

    for (const auto& [button, page] : pageOfButton) {
        click(button);
        press(Qt::Key_Back);
        ASSERT_EVENTUALLY(pageName() == "MainPage");
        EXPECT_TRUE(window().isVisible());
    }
    EXPECT_TRUE(frame().CanGoBack());

    click("В избранное");
    press(Qt::Key_Back);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(window().isVisible());

    press(Qt::Key_Back);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(navigations, 8);
}

TEST_F(NavigationTest, APageThatCannotBeConstructedIsReportedByName) {
    // The setting holds a bool, so text under its key makes the main page fail while it is being
    // constructed.
    platform::ApplicationData::Current().LocalSettings().Insert("popular", QString("yes"));
    EXPECT_THAT([this] { launch(); },
                testing::ThrowsMessage<platform::Error>(testing::StrEq("Failed to load Page TunevaleUWP.MainPage")));
}

TEST_F(NavigationTest, TabReachesEveryControlOfTheMainPageOnASmallScreen) {
    launchWithFavourite();
    resize({360, 600});

    for (const char* const name : {"128 kbps", "Воспроизвести", "Громкость", "В избранное", "Сайт станции", "Изменить",
                                   "Избранное", "Каталог", "Своя", "Добавить станцию", "Настройки", "О программе"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), name);
        EXPECT_TRUE(isWhollyInView(*window().activeFocusItem())) << name;
    }
    // The last Tab left the focus on "О программе", so Return opens that page.
    press(Qt::Key_Return);
    EXPECT_EQ(pageName(), "AboutPage");
}

} // namespace
