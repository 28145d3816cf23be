/*
 * Runs the real application and its separate playback process together, and checks what passes
 * between them when windows close, starts fail or a process is killed. Input goes through a
 * private X server, and results are read from the recorded sound, the test server's request
 * counts, the files and standard error. Most waits poll with the event loop running, since the
 * servers and the recorder in this process depend on it.
 */
#include "tests/support/AppFixture.h"
#include "tests/support/XServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <csignal>
#include <thread>

namespace {

using ClassLibrary::Services::Settings;

TEST(ProgramsTest, FromAClickToAToneThatOutlivesTheWindow) {
    const XServer xServer;
    const SoundServer sound;
    HttpServer server;
    serveCatalogue(server);

    Process first(applicationProgram());
    XServer::focusApplication();
    XServer::click(catalogueTab);
    // Three logo requests show that the catalogue has arrived, so the second row is there to be
    // clicked.
    ASSERT_EVENTUALLY(server.requests(logoFolder) == 3);
    XServer::click(secondRow);
    ASSERT_EVENTUALLY(sound.hears(800));
    EXPECT_EQ(playerctl({"metadata", "artist"}), "Бета");

    EXPECT_EQ(Process(applicationProgram()).waitForExitCode(), 0) << "a second start only wakes the first";
    EXPECT_EQ(terminate(first), 0);
    // Taken once the first window is gone, to prove below that the second one finds the same
    // playback process.
    const pid_t playback = playbackPid();
    ASSERT_EVENTUALLY(playerctl({"status"}) == "Playing" && sound.hears(800));

    // A restarted application knows that the station plays: it does not start it again, and its button pauses it.
    Settings().setAutorun(true);
    Process second(applicationProgram());
    XServer::focusApplication();
    XServer::click(playButton);
    ASSERT_EVENTUALLY(playerctl({"status"}) == "Paused");
    // One request in all means that neither the waking start nor the restart connected to the
    // station again.
    EXPECT_EQ(server.requests("/beta"), 1);
    EXPECT_EQ(playbackPid(), playback);

    EXPECT_EQ(terminate(second), 0);
    // Closing the window while the station is paused ends playback, unlike the earlier close while
    // it played.
    ASSERT_EVENTUALLY(!isRunning(playback));
    // Three processes were started, but the one that only woke the first is not counted.
    EXPECT_THAT(sandbox::readFile(sandbox::path("data/tunevale/telemetry.ini")), Mentions("launches=2"));
    EXPECT_THAT(sandbox::errorOutput(), testing::Not(Mentions("tunevale:")));
}

TEST(ProgramsTest, ClosingTheWindowCallsOffReconnectingAndNothingElse) {
    const SoundServer sound;
    HttpServer server;
    insertInto(Library::curStationPath, {station("Своя", "")});
    Settings().setCurrentLink(server.broadcast("/live", 400, {.burstBytes = 20'000}));
    Settings().setPopular(false);
    Settings().setAutorun(true);

    // The first connection is still pending when the window closes, and it has to go on and end in
    // sound once the stream is released.
    server.hold("/live");
    Process connecting(applicationProgram());
    ASSERT_EVENTUALLY(server.requests("/live") == 1);
    EXPECT_EQ(terminate(connecting), 0);
    server.release("/live");
    ASSERT_EVENTUALLY(sound.hears(400));

    server.hold("/live");
    // With no window open, playback loses its stream and has to reconnect by itself.
    server.dropConnections();
    ASSERT_EVENTUALLY(server.requests("/live") == 2 && sound.isSilent());
    server.release("/live");
    ASSERT_EVENTUALLY(sound.hears(400));

    const XServer xServer;
    Process reconnecting(applicationProgram());
    XServer::focusApplication();
    // Read while playback certainly runs, because the process is expected to be gone by the end.
    const pid_t playback = playbackPid();
    server.hold("/live");
    server.dropConnections();
    ASSERT_EVENTUALLY(server.requests("/live") == 3);
    // This time the window closes during a reconnection, which has to be given up, so the playback
    // process ends.
    EXPECT_EQ(terminate(reconnecting), 0);
    ASSERT_EVENTUALLY(!isRunning(playback));
}

TEST(ProgramsTest, AStartThatFailsSaysWhyInOneLineAndRewritesNothing) {
    const auto expectFailure = [](const QString& reason) {
        // Marks where the earlier output stops, so that only this start's message is examined.
        const qsizetype before = sandbox::errorOutput().size();
        EXPECT_EQ(Process(applicationProgram()).waitForExitCode(), 1);
        const QString message = sandbox::errorOutput().mid(before);
        EXPECT_THAT(message, Mentions(reason));
        EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
    };
    const QString folder = sandbox::path("data/tunevale");
    const QByteArray rubbish(4096, 'x');

    // One obstacle at a time: first a plain file in place of the folder, then rubbish in place of
    // each database. Each is removed before the next, so that every failure has a single cause.
    for (const QString& file : {folder, folder + "/settings.sqlite", Library::path, Library::curStationPath}) {
        sandbox::writeFile(file, rubbish);
        expectFailure(file + (file == folder ? ": Not a directory" : ": file is not a database"));
        EXPECT_EQ(sandbox::readFile(file), rubbish);
        QFile::remove(file);
    }
    EXPECT_FALSE(QFile::exists(folder + "/telemetry.ini"));

    // The loop removed this file, so the insert relies on a later start having created it again
    // with its table.
    sqlite(folder + "/settings.sqlite", "insert into Setting values ('isDark', 'yes')");
    expectFailure("settings.sqlite: the setting \"isDark\"");
    qputenv("TUNEVALE_HOST", "http://radio.example/");
    Process monitor("dbus-monitor", {"member=Notify"});
    // The monitor's first output shows that it is listening; a notification sent earlier could be
    // missed.
    ASSERT_EVENTUALLY(monitor.bytesAvailable() > 0);
    expectFailure("TUNEVALE_HOST");
    // Peeking leaves the bytes in the buffer, so a message that arrives in pieces is still found
    // by a later check.
    ASSERT_EVENTUALLY(monitor.peek(monitor.bytesAvailable()).contains("TUNEVALE_HOST")) << "on the desktop too";
}

// `KILL_ROUNDS` makes a longer run.
TEST(ProgramsTest, KilledInTheMiddleOfASaveItLosesNothing) {
    const XServer xServer;
    insertInto(Library::path, {station("other", "http://b/"), station("edited", "http://a/")});
    insertInto(Library::curStationPath, {station("edited", "http://a/")});
    Settings().setPopular(false);
    // A fixed seed repeats the same series of delays in each run.
    QRandomGenerator random(1);

    for (int round = 0; round < std::max(4, qEnvironmentVariableIntValue("KILL_ROUNDS")); ++round) {
        const QString name = QString("name%1").arg(round);
        // Noted before the start, so that a save which finished before its journal was seen can
        // still be recognised.
        const QDateTime written = QFileInfo(Library::path).lastModified();
        Process application(applicationProgram());
        XServer::focusApplication();
        XServer::click(editButton);
        // Two Tabs reach the title's box, where Ctrl+A selects the old name so that typing
        // replaces it.
        XServer::press({"Tab", "Tab", "ctrl+a"});
        XServer::type(name);
        XServer::press(QStringList(8, "Tab"));

        // Without the event loop, which would be too slow to catch the moment.
        const Process enter("xdotool", {"key", "Return"});
        const QDeadlineTimer deadline(30s);
        while (!QFile::exists(Library::path + "-journal") && QFileInfo(Library::path).lastModified() == written)
            ASSERT_FALSE(deadline.hasExpired()) << "no save began";
        // The longest delay doubles from round to round, from under 256 microseconds in round 0 to
        // under 32768 in round 7, and then starts over, so kills fall at different stages of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(1 << (8 + round % 8))));
        application.kill();
        application.waitForExitCode();

        // Opening a file in the shell also lets SQLite roll back a transaction that the kill cut
        // short.
        for (const QString& file : {Library::path, Library::curStationPath})
            ASSERT_EQ(sqlite(file, "pragma integrity_check"), "ok");
        const QStringList current = titlesIn(Library::curStationPath);
        // Both files must hold the same title for the edited station, old or new, and the other
        // row must be untouched.
        ASSERT_EQ(titlesIn(Library::path), QStringList{"other"} + current);
        // The title is set, and the listener told, only after the rows are safe.
        ASSERT_TRUE(Settings().CurrentLinkTitle() != name || current == QStringList{name});
        // Only after the checks, since recovery may need the journal. Left behind, it would look
        // like the start of the next round's save.
        QFile::remove(Library::path + "-journal");
    }
}

TEST(ProgramsTest, ItDrawsAndPlaysOnWayland) {
    const SoundServer sound;
    HttpServer server;
    const Process compositor("weston", {"--backend=headless-backend.so", "--socket=wayland", "--no-config",
                                        "--shell=kiosk-shell.so", "--log=" + sandbox::path("weston.log")});
    // The compositor's socket has to exist before the application tries to connect to it.
    ASSERT_EVENTUALLY(QFile::exists(sandbox::path("wayland")));
    insertInto(Library::curStationPath, {station("Своя", "")});
    Settings().setCurrentLink(server.broadcast("/live", 400));
    Settings().setAutorun(true);

    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland");
    // Has the Wayland client library write each request to standard error, where the test can read
    // it.
    qputenv("WAYLAND_DEBUG", "client");
    Process application(applicationProgram());

    // Attaching a buffer is how a client hands over a drawn picture, so this shows drawing without
    // looking at any pixels.
    ASSERT_EVENTUALLY(sound.hears(400) && sandbox::errorOutput().contains(".attach(wl_buffer"));
    EXPECT_THAT(sandbox::errorOutput(), Mentions("set_app_id(\"tunevale\")"));
    EXPECT_EQ(terminate(application), 0);
}

} // namespace
