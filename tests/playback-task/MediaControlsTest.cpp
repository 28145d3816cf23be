/*
 * Drives playback from outside, as a desktop would: through playerctl and the MPRIS interface on
 * the session bus. The tests compare what MPRIS reports with the recorded player states, the sound
 * and the server's connections. These can differ on purpose, for instance while a stream is still
 * connecting. One test uses a real Icecast server, the others the local test server.
 */
#include "model/Settings.h"
#include "tests/support/PlaybackFixture.h"

#include <QDBusInterface>
#include <QDBusReply>

#include <unistd.h>

namespace {

using MediaControlsTest = PlaybackFixture;

// The interface is given as a suffix: an empty one asks org.mpris.MediaPlayer2 itself, ".Player"
// its player interface.
QVariant mprisProperty(const QString& interface, const QString& name) {
    QDBusInterface properties("org.mpris.MediaPlayer2.tunevale", "/org/mpris/MediaPlayer2",
                              "org.freedesktop.DBus.Properties");
    return QDBusReply<QVariant>(properties.call("Get", "org.mpris.MediaPlayer2" + interface, name)).value();
}

/// A real Icecast with one mount, which a real encoder feeds with a tone of 800 Hz.
class Icecast {
public:
    // The order is fixed by two waits: the encoder needs a running server, and a listener needs a
    // mount that exists. Both are recognised by lines in the server's log, which therefore goes to
    // the error output.
    Icecast() {
        // Icecast refuses to run as root, so in that case it is told to change to another user.
        const QString owner =
            geteuid() == 0 ? "<changeowner><user>nobody</user><group>nogroup</group></changeowner>" : "";
        const QString configuration = R"(<icecast>
            <listen-socket><bind-address>%1</bind-address><port>17502</port></listen-socket>
            <authentication><source-password>test</source-password></authentication>
            <paths><webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot></paths>
            <logging><accesslog>-</accesslog><errorlog>-</errorlog><loglevel>3</loglevel></logging>
            <security>%2</security></icecast>)";
        sandbox::writeFile(sandbox::path("icecast.xml"), configuration.arg(sandbox::address(), owner).toUtf8());
        _server.emplace("icecast2", QStringList{"-c", sandbox::path("icecast.xml")});
        waitFor("Icecast", [] { return sandbox::errorOutput().contains("server started"); });

        // With -re the tone is produced at playing speed; otherwise ffmpeg would send it as fast
        // as it can.
        _encoder.emplace("ffmpeg", QStringList{"-loglevel", "error", "-re", "-f", "lavfi", "-i", "sine=800", "-f",
                                               "mp3", "-b:a", "128k", "-content_type", "audio/mpeg",
                                               link().replace("http://", "icecast://source:test@")});
        waitFor("the mount", [] { return sandbox::errorOutput().contains("listener count on /tone now 0"); });
    }

    static QString link() { return "http://" + sandbox::address() + ":17502/tone"; }

    // Takes the count from the log: the text after the last "listener count" message, up to the
    // end of its line. The constructor has waited for the first such message, so there is one to
    // find.
    static int listeners() {
        const QString lastCount = sandbox::errorOutput().section("listener count on /tone now ", -1);
        return lastCount.section('\n', 0, 0).toInt();
    }

private:
    std::optional<Process> _server;
    // Declared after the server and so destroyed before it: the encoder goes while its server is
    // still there.
    std::optional<Process> _encoder;
};

TEST_F(MediaControlsTest, PlayerctlDrivesAnIcecastStream) {
    const Icecast icecast;
    // The title has to be in the settings before playing starts, since it is what MPRIS then
    // reports as the artist.
    ClassLibrary::Services::Settings().setCurrentLinkTitle("Радио «Тон»");
    playAndHear(Icecast::link(), 800);
    EXPECT_EQ(playerctl({"status"}), "Playing");
    EXPECT_EQ(playerctl({"metadata", "artist"}), "Радио «Тон»");
    EXPECT_EQ(playerctl({"metadata", "title"}), "Тюнвейл");

    for (const auto& [pause, resume] : {std::pair{"pause", "play"}, std::pair{"play-pause", "play-pause"}}) {
        playerctl({pause});
        waitForState(Paused);
        EXPECT_EQ(playerctl({"status"}), "Paused");
        // Pausing a live stream gives up its connection, and resuming makes a new one, so that
        // playback continues with the present and not with old data.
        ASSERT_EVENTUALLY(sound.isSilent() && Icecast::listeners() == 0);

        playerctl({resume});
        waitForState(Playing);
        ASSERT_EVENTUALLY(sound.hears(800) && Icecast::listeners() == 1);
    }
}

TEST_F(MediaControlsTest, ThePlayPauseKeyCallsOffConnecting) {
    playAndHear(server.broadcast("/live", 400), 400);
    playerctl({"play-pause"});
    ASSERT_EVENTUALLY(server.openConnections() == 0);

    // From here on the same address accepts requests without answering, so resuming stays stuck in
    // connecting.
    server.hold("/live");
    playerctl({"play-pause"});
    ASSERT_EVENTUALLY(server.requests("/live") == 2);
    waitForState(Buffering);
    // While connecting after a pause, the player state is Buffering but MPRIS still says Paused.
    // The next press must nevertheless call off the attempt and not start another.
    EXPECT_EQ(playerctl({"status"}), "Paused");

    playerctl({"play-pause"});
    waitForState(Paused);
    ASSERT_EVENTUALLY(server.openConnections() == 0);
}

TEST_F(MediaControlsTest, ChangesAreSignalled) {
    playAndHear(server.broadcast("/live", 400), 400);
    Process follower("playerctl", {"-p", "tunevale", "--follow", "metadata", "--format", "{{status}}:{{artist}}."});
    QString seen;
    // readAll() empties the pipe and may return half a line, so the output is collected and the
    // whole of it searched. The full stop in the format marks the end: "Playing:." matches only an
    // empty artist.
    const auto hasSeen = [&](const QString& line) { return (seen += follower.readAll()).contains(line); };
    ASSERT_EVENTUALLY(hasSeen("Playing:."));

    ClassLibrary::Services::Settings().setCurrentLinkTitle("Вторая");
    play(server.url("/live"));
    ASSERT_EVENTUALLY(hasSeen("Playing:Вторая."));
    send("Stop", "");
    ASSERT_EVENTUALLY(hasSeen("Paused:Вторая."));
    play(server.url("/missing"));
    ASSERT_EVENTUALLY(hasSeen("Stopped:Вторая."));
}

TEST_F(MediaControlsTest, OnlyTheTwoButtonsAreEnabledAndOnlyOnceSomethingWasPlayed) {
    // This message is enough to start the program, but with nothing to stop it must not cause any
    // state change.
    send("Stop", "");
    ASSERT_EVENTUALLY(playerctl({"status"}) == "Stopped");
    EXPECT_EQ(mprisProperty("", "Identity"), "Тюнвейл");
    EXPECT_EQ(mprisProperty("", "DesktopEntry"), "tunevale");
    EXPECT_EQ(mprisProperty(".Player", "CanPlay"), false);
    EXPECT_EQ(states, States{});

    playAndHear(server.broadcast("/live", 400), 400);
    for (const auto& [name, can] : std::map<QString, bool>{
             {"CanPlay", true}, {"CanPause", true}, {"CanGoNext", false}, {"CanGoPrevious", false}, {"CanSeek", false}})
        EXPECT_EQ(mprisProperty(".Player", name), can) << name.toStdString();
}

TEST_F(MediaControlsTest, APausedFileResumesWithoutStartingOver) {
    playAndHear(server.serve("/file.aac", mediaFile("400.aac")), 400);
    // Unlike a live stream, a file keeps its place during a pause. The count is taken here so that
    // any later request would show.
    const int requests = server.requests("/file.aac");

    playerctl({"pause"});
    ASSERT_EVENTUALLY(sound.isSilent());
    playerctl({"play"});

    ASSERT_EVENTUALLY(sound.hears(400));
    waitForState(Playing);

    states.clear();
    QDBusInterface player("org.mpris.MediaPlayer2.tunevale", "/org/mpris/MediaPlayer2",
                          "org.mpris.MediaPlayer2.Player");
    // The calls do not wait for replies, so Play follows directly on Pause and may arrive while
    // the pause is still being carried out. The states were cleared so that an earlier Playing is
    // not among them.
    player.asyncCall("Pause");
    player.asyncCall("Play");
    waitForState(Playing);
    EXPECT_EQ(server.requests("/file.aac"), requests);
}

TEST_F(MediaControlsTest, ItPlaysWhenTheControlsCannotBeTaken) {
    // The test takes the bus name first, so the program cannot have it and has to play without
    // media controls.
    ASSERT_TRUE(QDBusConnection::sessionBus().registerService("org.mpris.MediaPlayer2.tunevale"));
    playAndHear(server.broadcast("/live", 400), 400);
}

} // namespace
