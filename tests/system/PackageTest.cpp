#include "app/Catalogue.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Display.h"

#include <QFile>

namespace {

TunevaleUWP::CatalogueEntries starterCatalogue() {
    auto entries = TunevaleUWP::readCatalogue(sandbox::readFile(QString(SOURCE_DIR "/catalogue") + cataloguePath));
    TunevaleUWP::sortByTitle(entries.value());
    return *entries;
}

bool isStarterCatalogueServed() {
    QTcpSocket client;
    client.connectToHost("127.0.0.1", 17500);
    return client.waitForConnected();
}

TEST(PackageTest, EveryStationOfTheTableIsListedWithALogo) {
    const auto entries = starterCatalogue();
    const QByteArray table = sandbox::readFile(SOURCE_DIR "/catalogue/stations.tsv");
    EXPECT_EQ(entries.size(), table.trimmed().count('\n'));
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.visible, "true");
        EXPECT_FALSE(QImage(SOURCE_DIR "/catalogue" + logoPath(entry.num->toInt()), "JPEG").isNull());
    }
}

TEST(PackageTest, AnInstalledCopyPlaysTheSoundCheckByItself) {
    const QString prefix = sandbox::path("a prefix");
    outputOf(CMAKE_PROGRAM, {"--install", BUILD_DIR, "--prefix", prefix});
    EXPECT_EQ(outputOf("desktop-file-validate", {prefix + "/share/applications/tunevale.desktop"}), "");
    outputOf("appstreamcli", {"validate", "--no-net", prefix + "/share/metainfo/org.tunevale.Tunevale.metainfo.xml"});
    EXPECT_TRUE(QFile::exists(prefix + "/share/icons/hicolor/scalable/apps/tunevale.svg"));

    const Display display;
    const SoundServer sound;
    const bool wasServed = isStarterCatalogueServed();
    qputenv("TUNEVALE_HOST", "http://127.0.0.1:17500");
    Process application(prefix + "/bin/tunevale-launcher");
    Display::focusApplication();
    Display::click(catalogueTab);
    waitFor("the first row's logo", [] { return Display::colourAt(firstLogo).hsvSaturation() > 50; });

    const auto entries = starterCatalogue();
    const auto soundCheck = std::ranges::find(entries, "Проверка звука", &ClassLibrary::Model::StationClass::title);
    Display::press(QStringList{"Tab"} + QStringList(soundCheck - entries.begin(), "Down") << "Return");
    ASSERT_EVENTUALLY(sound.hears(440));
    Display::click(lastStreamButton);
    ASSERT_EVENTUALLY(sound.hears(659));

    for (const qint64 pid : {application.processId(), qint64{playbackPid()}}) {
        const QString mapped = sandbox::readFile(QString("/proc/%1/maps").arg(pid));
        EXPECT_TRUE(mapped.contains(prefix + "/bin/tunevale") && !mapped.contains(BUILD_DIR));
        EXPECT_EQ(mapped.contains("libQt6Gui"), pid == application.processId());
    }
    application.kill();
    ASSERT_EVENTUALLY(isStarterCatalogueServed() == wasServed);
}

TEST(PackageTest, WithoutASessionBusTheLauncherKeepsOneForAsLongAsTheSound) {
    const SoundServer sound;
    HttpServer server;
    insertInto(Library::curStationPath, {station("Своя", "")});
    ClassLibrary::Services::Settings().setCurrentLink(server.broadcast("/live", 400));
    ClassLibrary::Services::Settings().setAutorun(true);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    Process application(BUILD_DIR "/bin/tunevale-launcher");
    ASSERT_EVENTUALLY(sound.hears(400));
    EXPECT_EQ(terminate(application), 0);
    EXPECT_FALSE(waitUntil([&] { return sound.isSilent(); }, 4s));

    const QString bus = sandbox::path(".tunevale-bus");
    outputOf("dbus-send", {"--bus=unix:path=" + bus, "--print-reply", "--dest=org.mpris.MediaPlayer2.tunevale",
                           "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"});
    ASSERT_EVENTUALLY(sound.isSilent() && !QFile::exists(bus));
}

} // namespace
