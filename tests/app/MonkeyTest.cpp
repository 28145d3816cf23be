/*
 * Runs the whole application through a random sequence of clicks, keys, forms, dropped connections
 * and killed playback. While it runs, a count of favourites is kept from the reported messages
 * alone. At the end the application is brought to rest, and files, settings and panel are checked
 * against that count and against each other. A last station must then play normally.
 */
#include "platform/ui/Window.h"
#include "tests/support/AppFixture.h"

#include <QRandomGenerator>
#include <QTimer>

#include <csignal>

namespace {

/// Taps, types and navigates at random against a slow and failing server, and kills the playback program now and then.
/// `MONKEY_STEPS` and `MONKEY_SEED` make a longer or another run.
class MonkeyTest : public AppFixture {
protected:
    static int setting(const char* name, int usual) {
        // A variable that is set but not a number reads as 0, so such a MONKEY_STEPS runs no steps
        // at all.
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
    }

    int below(std::size_t limit) { return _random.bounded(static_cast<int>(limit)); }

    void makeTheServerMoody() {
        for (const int number : {1, 2, 3}) {
            server.route(logoPath(number), [this](QTcpSocket& client) {
                // The socket is the timer's context, so an answer due after the connection has
                // closed is dropped with it. A draw of 0 out of 0 to 3 gives status 500, so about
                // one answer in four fails.
                QTimer::singleShot(_moods.bounded(300), &client, [&client, status = _moods.bounded(4) ? 200 : 500] {
                    HttpServer::answer(client, pictureFile(Qt::red), "image/jpeg", status);
                });
            });
        }
    }

    /// Keeps count of the favourites by what the application reports.
    void followReports() {
        // By the time a dialog has closed its text can no longer be read from the window, so the
        // count relies on what readReport saved just before the input.
        QObject::connect(&platform::Window::Current(), &platform::Window::dialogClosed, [this] {
            if (_report.contains("успешно добавлена"))
                ++reportedFavourites;
            else if (_report.contains("Станция успешно удалена"))
                --reportedFavourites;
            else if (_report.contains("успешно удален!"))
                reportedFavourites = 0;
        });
    }

    /// Before every input that could close a message.
    void readReport() { _report = message(); }

    void clickSomething(Qt::MouseButton button) {
        // Rendering first brings positions up to date, so the filter and the click see the layout
        // as it now is.
        window().grabWindow();
        auto controls = items();
        std::erase_if(controls,
                      [this](QQuickItem* item) { return !item->inherits("QQuickControl") || !isWhollyInView(*item); });
        click(*controls.at(below(controls.size())), button);
    }

    void fillForm() {
        // An open dialog covers the form, and typing would then not reach the fields.
        if (!shows("Сохранить") || shows("Закрыть") || shows("Отмена"))
            return;
        type("Название", QString("Своя %1").arg(below(100)));
        // Four links for many forms make duplicates likely, which the check for distinct links at
        // the end depends on.
        type("Ссылка 1", server.url(std::array{"/alpha", "/beta", "/missing", "/gamma"}.at(below(4))));
        type("Битрейт 1", "128");
        type("Сайт", server.url("/"));
        get("Сохранить").forceActiveFocus();
        // Read again, as a message may have come up during the typing and this Return could close
        // it.
        readReport();
        press(Qt::Key_Return);
    }

    void step() {
        // Tab and Escape are listed twice to come up twice as often as the other keys.
        constexpr std::array keys{Qt::Key_Tab,  Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,
                                  Qt::Key_Down, Qt::Key_Up,  Qt::Key_Menu,    Qt::Key_Escape, Qt::Key_Escape};
        readReport();
        const int dice = below(100);
        // Out of 100 throws about 48 are left clicks, 8 right clicks, 30 keys, 10 forms, 2 dropped
        // connections and 2 kills, the last only if the program runs.
        if (dice < 48) {
            clickSomething(Qt::LeftButton);
        } else if (dice < 56) {
            clickSomething(Qt::RightButton);
        } else if (dice < 86) {
            press(keys.at(below(keys.size())));
        } else if (dice < 96) {
            fillForm();
        } else if (dice < 98) {
            server.dropConnections();
        } else if (const pid_t program = playbackPid()) {
            kill(program, SIGKILL);
        }
    }

    int reportedFavourites = 0;

private:
    QRandomGenerator _random{static_cast<quint32>(setting("MONKEY_SEED", 1))};
    // Drawn from separately, because the number of logo requests depends on timing and would
    // otherwise shift the sequence of actions that a seed gives.
    QRandomGenerator _moods{2};
    QString _report;
};

TEST_F(MonkeyTest, LeavesTheApplicationWholeAndWorking) {
    makeTheServerMoody();
    storeAsCurrent(station("Первая", server.url("/alpha")));
    launch();
    // Connected before the first step, so that no report goes uncounted.
    followReports();
    for (int steps = setting("MONKEY_STEPS", 400); steps > 0; --steps)
        step();

    // Each poll also acts: Escape closes one message or leaves one page, until nothing is left.
    // The report is read first so that messages closed here still count.
    const auto isBackAtRest = [this] {
        readReport();
        press(Qt::Key_Escape);
        return pageName() == "MainPage" && message().isEmpty() && downloadsUnderWay() == 0 && !isBusy();
    };
    ASSERT_EVENTUALLY(isBackAtRest());
    EXPECT_EQ(openStationFiles(), 0);
    // A mismatch means that an addition or removal was reported but not stored, or stored without
    // a report.
    EXPECT_EQ(rowsOf(Library::path).size(), reportedFavourites);
    for (const QString& file : {Library::path, Library::curStationPath})
        EXPECT_EQ(sqlite(file, "pragma integrity_check"), "ok");
    // Rows less distinct first links: any link stored twice makes this more than 0.
    EXPECT_EQ(sqlite(Library::path, "select count(*) - count(distinct Rlink1) from Station"), "0");
    EXPECT_EQ(titlesIn(Library::curStationPath), QStringList{settings.CurrentLinkTitle()});
    EXPECT_TRUE(panelShows(settings.CurrentLinkTitle()));

    // Random input may have turned the volume down, and the last tone has to be loud enough to be
    // recognised.
    settings.setVolume(75);
    sqlite(Library::path, "delete from Station");
    insertInto(Library::path, {station("Последняя", server.broadcast("/last", 800))});
    // The favourites were replaced directly in the file, so the page must be opened anew to list
    // the added station.
    click("Настройки");
    click("Назад");
    clickRow("Последняя");
    ASSERT_EVENTUALLY(server.openConnections("/last") == 1);
    expectPlaying("Последняя", "/last", 800);
}

} // namespace
