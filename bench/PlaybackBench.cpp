/*
 * Times the playback program by the tones that reach the sound server, with broadcasts of known
 * frequencies from a test HTTP server. The tests switch streams, restart the server or stall it,
 * and wait for the expected tone; others read the program's processor use or time writes to the
 * settings.
 */
#include "bench/Figures.h"
#include "model/Settings.h"
#include "tests/support/PlaybackFixture.h"

namespace {

class Playback : public PlaybackFixture {
protected:
    Playback() { sound.setWindow(5ms); }

    // The frequency is both the path and the tone to wait for, so it has to be one that is
    // broadcast below. Asking for the tone that is already playing could end the wait on the old
    // sound.
    double switchTo(int hertz) {
        const QString link = server.url(QString("/%1").arg(hertz));
        return secondsUntil([&] { play(link); }, [&] { return sound.hears(hertz); });
    }

    const QString first = server.broadcast("/400", 400);
    const QString second = server.broadcast("/800", 800);
};

TEST_F(Playback, Switching) {
    report("Play to sound, starting the playback program", switchTo(400), "s");
    std::vector<double> times;
    for (int count = 1; count <= 500; ++count) {
        // Begins with 800 because 400 is already playing, so each round changes the tone. Round
        // 500 ends on 400, which lets the second loop begin with 800 too.
        times.push_back(switchTo(count % 2 ? 800 : 400));
        if (count == 20 || count == 500) {
            idleFor(1s);
            report(QString("Memory of the playback program after %1 switches").arg(count), mebibytesOf(playbackPid()),
                   "MiB", 70);
        }
    }
    report("Play to sound when switching, median of 500", median(times), "s", 0.10);

    times.clear();
    for (int count = 1; count <= 15; ++count) {
        idleFor(1s);
        times.push_back(switchTo(count % 2 ? 800 : 400));
    }
    report("    after a second of listening, median of 15", median(times), "s", 0.10);
}

TEST_F(Playback, ServerRestart) {
    switchTo(400);
    double worst = 0;
    for (const auto downtime : {50ms, 400ms, 1050ms}) {
        server.goDown();
        waitFor("silence", [this] { return sound.isSilent(); });
        idleFor(downtime);
        // The clock starts when the server returns, so the downtime itself is not counted.
        worst = std::max(worst, secondsUntil([this] { server.comeBack(); }, [this] { return sound.hears(400); }));
    }
    report("A restarted server is back, to sound, worst of 3", worst, "s", 2);
}

TEST_F(Playback, Stall) {
    struct Case {
        const char* name;
        int burstBytes;
        std::chrono::milliseconds after;
    };
    for (const auto& [name, burstBytes, after] :
         {Case{"after 4 s of steady flow", 64 * 1024, 4s}, Case{"right after the first burst", 64 * 1024, 0s},
          Case{"of a server without a burst", 0, 4s}}) {
        playAndHear(server.broadcast("/stalling", 400, {.burstBytes = burstBytes}), 400);
        idleFor(after);
        // The same path turns to 800 Hz before the stall, so leftover sound at 400 Hz cannot pass
        // for a recovery.
        server.broadcast("/stalling", 800, {.burstBytes = burstBytes});
        server.stallBroadcasts();
        waitFor("silence", [this] { return sound.isSilent(); });
        // The action is empty because the clock is to start from the silence that has just been
        // reached.
        report(QString("Silence in a stall %1").arg(name), secondsUntil([] {}, [this] { return sound.hears(800); }),
               "s", 4);
    }
}

TEST_F(Playback, Processor) {
    switchTo(400);
    idleFor(2s);
    const double whileRecorded = processorPercentOf(playbackPid(), 10s);
    // Recording holds the sound server at a low latency, so it stops before the figure with the
    // limit is taken.
    sound.stopRecording();
    idleFor(1s);
    report("Processor of the playback program, MP3 of 128 kbit/s", processorPercentOf(playbackPid(), 20s), "%", 2);
    report("    with the sound server held at 5 ms of latency", whileRecorded, "%");
}

TEST(Settings, Writing) {
    constexpr int writes = 2000;
    ClassLibrary::Services::Settings settings;
    const auto drag = [&settings] {
        // Each step differs from the one before, even from 99 back to 0, so no write repeats the
        // stored value.
        for (int step = 0; step < writes; ++step)
            settings.setVolume(step % 100);
    };
    report("Writing a setting", secondsUntil(drag, [] { return true; }) * 1000 / writes, "ms");
}

} // namespace
