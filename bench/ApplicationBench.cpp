/*
 * Measures the running application from outside: it starts the program, clicks on the X server's
 * screen, and waits for a colour at the first logo or a tone in the sound. The fixture stores the
 * favourites before any program starts, because a blue first logo is the sign that the main page
 * is shown. Start, catalogue and tap times are medians; memory and processor use are single
 * readings.
 */
#include "bench/Figures.h"
#include "tests/support/Catalogues.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sound.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

#include <QDir>

namespace {

/// The real programs on a private X server, with 100 favourites; everything is judged by the screen and the sound.
class Application : public testing::Test {
protected:
    Application() {
        sound.setWindow(5ms);
        serveCatalogue(server);
        std::vector<Station> favourites;
        // Even rows play 400 Hz and odd rows 800 Hz, so index 3 gets the path /800/3 and
        // neighbouring rows can be told apart by their sound.
        for (int index = 0; index < 100; ++index) {
            const QString path = QString("%1/%2").arg(index % 2 ? "/800" : "/400").arg(index);
            favourites.push_back(station(QString("Станция %1").arg(index), server.url(path)));
            favourites.back().Rimg = pictureFile(Qt::blue, "JPEG", {300, 300}).toBase64();
        }
        server.broadcast("/400/*", 400);
        server.broadcast("/800/*", 800);
        insertInto(sandbox::path("data/tunevale/Stations.sqlite"), favourites);
    }

    static bool showsRowWithLogo(const QColor& colour) { return isAbout(XServer::colourAt(firstLogo), colour); }

    double start() {
        program.reset();
        // The previous run's logo has to leave the screen first, or it would end the next
        // measurement at once.
        waitFor("an empty screen", [] { return !showsRowWithLogo(Qt::blue); });
        const double seconds =
            secondsUntil([this] { program.emplace(applicationProgram()); }, [] { return showsRowWithLogo(Qt::blue); });
        XServer::focusApplication();
        return seconds;
    }

    /// The pointer's way there is not part of the time.
    double tapFavourite(int index) {
        const int hertz = index % 2 ? 800 : 400;
        // Rows are 60 pixels apart, so index 1 is pressed at a height of 470. The button goes down
        // before the clock starts; only its release is timed.
        outputOf("xdotool", {"mousemove", "200", QString::number(410 + 60 * index), "mousedown", "1"});
        // Writes to an xdotool that is already running, so that starting a process does not count
        // as part of the tap.
        return secondsUntil([this] { _pointer.write("mouseup 1\n"); }, [&] { return sound.hears(hertz); });
    }

    // The System filter is needed for sockets and pipes, whose entries in /proc do not lead to
    // ordinary files.
    qsizetype openFiles() const {
        return QDir(QString("/proc/%1/fd").arg(program->processId())).entryList(QDir::Files | QDir::System).size();
    }

    const XServer xServer;
    SoundServer sound;
    HttpServer server;
    std::optional<Process> program;

private:
    Process _pointer{"xdotool", {"-"}};
};

TEST_F(Application, Start) {
    std::vector<double> times(11);
    std::ranges::generate(times, [this] { return start(); });
    report("Start to first frame with 100 favourites, median of 11", median(times), "s", 0.35);
}

TEST_F(Application, LongCatalogue) {
    serveLongCatalogue(server, 10'000);
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        // The answer is held back until the empty list is on the screen and the request is open,
        // so neither the program's start nor the connection is timed.
        server.hold(cataloguePath);
        start();
        XServer::click(catalogueTab);
        waitFor("the request", [this] { return showsRowWithLogo(Qt::white) && server.openConnections() == 1; });
        times.push_back(secondsUntil([this] { server.release(cataloguePath); },
                                     [] { return XServer::colourAt(firstLogo) != Qt::white; }));
    }
    report("10,000 stations, answer sent to list shown, median of 5", median(times), "s", 0.30);
}

TEST_F(Application, Listening) {
    start();
    idleFor(1s);
    report("Processor of the idle window", processorPercentOf(program->processId(), 10s), "%", 0.3);

    std::vector<double> times;
    for (int tap = 0; tap < 41; ++tap) {
        // Alternating between two rows changes the tone with each tap, so the sound of the
        // previous tap cannot end the wait.
        times.push_back(tapFavourite(tap % 2));
        idleFor(100ms);
    }
    report("Tap on a favourite to sound, median of 41", median(times), "s", 0.12);

    idleFor(1s);
    report("Processor of the window while playing", processorPercentOf(program->processId(), 10s), "%", 0.3);
    report("Memory of both programs while playing", mebibytesOf(program->processId()) + mebibytesOf(playbackPid()),
           "MiB", 125);
}

TEST_F(Application, Arrivals) {
    start();
    for (int count = 1; count <= 220; ++count) {
        XServer::click(aboutButton);
        waitFor("the about page", [] { return !showsRowWithLogo(Qt::blue); });
        XServer::press({"Escape"});
        waitFor("the main page", [] { return showsRowWithLogo(Qt::blue); });
        // The first reading comes after the early visits have had their effect; the second shows
        // what 200 more visits add.
        if (count == 20 || count == 220) {
            idleFor(1s);
            report(QString("Memory of the window after %1 arrivals").arg(count), mebibytesOf(program->processId()),
                   "MiB");
            report("    its open files and connections", static_cast<double>(openFiles()), "");
        }
    }
}

} // namespace
