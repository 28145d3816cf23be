/*
 * Follows the separate playback program from start to end: messages sent before it is ready,
 * sudden death, failure to start, a second copy and orderly cancelling. The tests act as the
 * foreground side, sending messages and recording the player states that come back. What is really
 * heard is checked at the sound server.
 */
#include "tests/support/PlaybackFixture.h"

#include <QDBusInterface>

#include <csignal>

using platform::foreground::BackgroundMediaPlayer;

namespace {

using LifeCycleTest = PlaybackFixture;

TEST_F(LifeCycleTest, MessagesSentBeforeTheTaskIsReadyArriveOnceAndInOrder) {
    send("Play", server.broadcast("/first", 400));
    send("Stop", "");
    send("Play", server.broadcast("/second", 800));
    // Message names are matched exactly: "stop", "PLAY" and "Other" have no effect, so the second
    // broadcast goes on playing.
    send("stop", "");
    send("PLAY", server.url("/first"));
    send("Other", 1);

    ASSERT_EVENTUALLY(sound.hears(800));
    waitForState(Playing);
    // Whether the first broadcast got as far as Playing before its Stop depends on timing, so
    // Playing is taken out before the order is compared.
    std::erase(states, Playing);
    EXPECT_EQ(states, (States{Opening, Buffering, Paused, Opening, Buffering}));
    EXPECT_EQ(server.requests("/second"), 1);
}

TEST_F(LifeCycleTest, AKilledProgramIsStartedAgainAtTheSameVolume) {
    BackgroundMediaPlayer::Current().setVolume(0.25);
    playAndHear(server.broadcast("/first", 400), 400);
    endPlaybackProgram(SIGKILL);
    waitForState(Closed);
    playAndHear(server.broadcast("/second", 800), 800);

    // This time the message is on its way before we can have heard of the death.
    const pid_t program = playbackPid();
    // A stopped process cannot answer or exit, so the message is sent to a program that still
    // seems alive. processEvents() lets it go out before the kill.
    kill(program, SIGSTOP);
    play(server.broadcast("/third", 1200));
    processEvents();
    kill(program, SIGKILL);

    ASSERT_EVENTUALLY(sound.hears(1200));
    // At a volume of 0.25 the peak should be near a quarter of the full tone. A restart that
    // forgot the volume would come out near 1.
    EXPECT_LT(sound.peak(), 0.35 * SoundServer::toneLevel);
}

TEST_F(LifeCycleTest, AProgramThatCannotStartLeavesNobodyWaiting) {
    // The program finds a settings file that is no database, which keeps it from starting.
    sandbox::writeFile(sandbox::path("data/tunevale/settings.sqlite"), QByteArray(4096, 'x'));
    play(server.broadcast("/live", 400));

    ASSERT_EVENTUALLY(sandbox::errorOutput().contains("does not start"));
    waitForState(Closed);
    EXPECT_THAT(sandbox::errorOutput(), Mentions("settings.sqlite: file is not a database"));
}

TEST_F(LifeCycleTest, ASecondProgramLeavesTheFirstAlone) {
    playAndHear(server.broadcast("/live", 400), 400);
    const pid_t first = playbackPid();

    // The second copy ends at once and reports success, and the first keeps its process id and its
    // sound.
    EXPECT_EQ(Process(playbackProgram()).waitForExitCode(), 0);
    EXPECT_EQ(playbackPid(), first);
    EXPECT_EQ(playerctl({"status"}), "Playing");
}

TEST_F(LifeCycleTest, ItEndsInGoodOrderWhenCancelled) {
    const std::vector<std::function<void(Process&)>> cancellations{
        [](Process& program) { program.terminate(); },
        [](Process&) {
            QDBusInterface("org.mpris.MediaPlayer2.tunevale", "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2")
                .call("Quit");
        },
        [](Process&) { sandbox::SessionBus::kill(); },
    };
    for (const auto& cancel : cancellations) {
        Process program(playbackProgram());
        // The test starts the program itself to be able to read its exit code. It waits until this
        // process is the known playback program, so that the link is played by this one.
        ASSERT_EVENTUALLY(playbackPid() == program.processId());
        playAndHear(server.broadcast("/live", 400), 400);

        cancel(program);
        EXPECT_EQ(program.waitForExitCode(), 0);
        ASSERT_EVENTUALLY(sound.isSilent());
        waitForState(Closed);
    }
}

} // namespace
