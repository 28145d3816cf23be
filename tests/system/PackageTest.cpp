/*
 * Checks the catalogue in the source tree, and then an installed copy of the programs as a user
 * would start it. The installed copy runs on a private X server and sound server, is driven by
 * clicks and keys, and is judged by the tones heard and the lines on standard error. Another
 * program may already hold the catalogue's port, so expectations depend on what was found there at
 * the start.
 */
#include "app/Catalogue.h"
#include "tests/support/AppFixture.h"
#include "tests/support/XServer.h"

#include <QFile>

namespace {

TunevaleUWP::CatalogueEntries starterCatalogue() {
    auto entries = TunevaleUWP::readCatalogue(sandbox::readFile(QString(SOURCE_DIR "/catalogue") + cataloguePath));
    // Sorted by title so that an entry's index can serve as its row in the window's list.
    TunevaleUWP::sortByTitle(entries.value());
    return *entries;
}

const QUrl starterHost(STARTER_HOST);

// True when anything at all accepts a connection there, be it the application's server or another
// program.
bool isStarterCatalogueServed() {
    QTcpSocket client;
    client.connectToHost(starterHost.host(), starterHost.port());
    return client.waitForConnected();
}

TEST(PackageTest, EveryStationOfTheTableIsListedWithALogo) {
    const auto entries = starterCatalogue();
    const QByteArray table = sandbox::readFile(SOURCE_DIR "/catalogue/stations.tsv");
    // Trimming drops the final line break, so the breaks left equal the lines after the header: a
    // header and three stations have three.
    EXPECT_EQ(entries.size(), table.trimmed().count('\n'));
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.visible, "true");
        EXPECT_FALSE(QImage(SOURCE_DIR "/catalogue" + logoPath(entry.num->toInt()), "JPEG").isNull());
    }
}

TEST(PackageTest, AnInstalledCopyPlaysTheSoundCheckByItself) {
    // The space in the folder's name shows whether the installed scripts and files cope with such
    // a path.
    const QString prefix = sandbox::path("a prefix");
    outputOf(CMAKE_PROGRAM, {"--install", BUILD_DIR, "--prefix", prefix});
    EXPECT_EQ(outputOf("desktop-file-validate", {prefix + "/share/applications/tunevale.desktop"}), "");
    // The project has no home page. Newer validators want one, and older ones refuse to hear of the rule.
    const QStringList validate{"validate", "--no-net", prefix + "/share/metainfo/org.tunevale.Tunevale.metainfo.xml"};
    if (Process("appstreamcli", validate).waitForExitCode() != 0)
        outputOf("appstreamcli", validate + QStringList{"--override", "url-homepage-missing=info"});
    EXPECT_TRUE(QFile::exists(prefix + "/share/icons/hicolor/scalable/apps/tunevale.svg"));

    const XServer xServer;
    const SoundServer sound;
    // Asked before the launcher starts, so that its own server cannot be taken for another
    // program.
    const bool wasServed = isStarterCatalogueServed();
    qputenv("TUNEVALE_HOST", STARTER_HOST);
    Process application(prefix + "/bin/tunevale-launcher");
    XServer::focusApplication();
    XServer::click(catalogueTab);
    // White and grey have no saturation, so a clear colour at this point means that the logo has
    // been drawn.
    waitFor("the first row's logo", [] { return XServer::colourAt(firstLogo).hsvSaturation() > 50; });

    const auto entries = starterCatalogue();
    const auto soundCheck = std::ranges::find(entries, "Проверка звука", &ClassLibrary::Model::StationClass::title);
    // Tab enters the list, and one Down is sent per row above the wanted one: index 2 gives Tab,
    // Down, Down, Return.
    XServer::press(QStringList{"Tab"} + QStringList(soundCheck - entries.begin(), "Down") << "Return");
    ASSERT_EVENTUALLY(sound.hears(440));
    XServer::click(lastStreamButton);
    ASSERT_EVENTUALLY(sound.hears(659));

    for (const qint64 pid : {application.processId(), qint64{playbackPid()}}) {
        const QString mapped = sandbox::readFile(QString("/proc/%1/maps").arg(pid));
        // The process's memory map names the files it has loaded, so this shows that nothing comes
        // from the build tree.
        EXPECT_TRUE(mapped.contains(prefix + "/bin/tunevale") && !mapped.contains(BUILD_DIR));
        // The GUI library belongs in the application's process alone, not in the one that plays.
        EXPECT_EQ(mapped.contains("libQt6Gui"), pid == application.processId());
    }
    const auto complaints = [] { return sandbox::errorOutput().count("TUNEVALE_HOST"); };
    EXPECT_EQ(Process(prefix + "/bin/tunevale-launcher").waitForExitCode(), 0);
    // With the port taken by another program, both launches complain, which makes two; otherwise
    // neither does.
    EXPECT_EQ(complaints(), wasServed ? 2 : 0) << "its own server is not another program";
    application.kill();
    application.waitForExitCode();
    ASSERT_EVENTUALLY(isStarterCatalogueServed() == wasServed);

    // In this test, because two that run side by side could not share the port.
    QTcpServer anotherProgram;
    // If the port was already taken there is nothing to occupy; otherwise this listener takes it.
    ASSERT_TRUE(wasServed || anotherProgram.listen(QHostAddress(starterHost.host()), starterHost.port()));
    const Process withoutCatalogue(prefix + "/bin/tunevale-launcher");
    XServer::focusApplication();
    // The window opens all the same, with one complaint more than before: 2 becomes 3, or 0
    // becomes 1.
    EXPECT_EQ(complaints(), wasServed ? 3 : 1);
}

TEST(PackageTest, WithoutASessionBusTheLauncherKeepsOneForAsLongAsTheSound) {
    const SoundServer sound;
    HttpServer server;
    insertInto(Library::curStationPath, {station("Своя", "")});
    ClassLibrary::Services::Settings().setCurrentLink(server.broadcast("/live", 400));
    ClassLibrary::Services::Settings().setAutorun(true);
    // Cleared after the settings are made and before the launcher starts, so that the launcher
    // inherits no bus.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    Process application(BUILD_DIR "/bin/tunevale-launcher");
    ASSERT_EVENTUALLY(sound.hears(400));
    EXPECT_EQ(terminate(application), 0);
    // Expects the wait to run out: the tone must not fall silent within four seconds of the
    // window's end.
    EXPECT_FALSE(waitUntil([&] { return sound.isSilent(); }, 4s));

    const QString bus = sandbox::path(".tunevale-bus");
    outputOf("dbus-send", {"--bus=unix:path=" + bus, "--print-reply", "--dest=org.mpris.MediaPlayer2.tunevale",
                           "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"});
    // Quitting the player has to end the sound and then remove the private bus's socket as well.
    ASSERT_EVENTUALLY(sound.isSilent() && !QFile::exists(bus));
}

} // namespace
