/*
 * Plays links from end to end, from the local server through the playback program to the sound
 * server, where the frequency tells which source is heard. It covers the formats and playlists
 * that must work, the links that must be refused, and the difference between a file that has ended
 * and a broadcast that was interrupted. Routes are often replaced during a test, so that a new
 * tone proves a new connection. Recorded states and request counts show how the player got there.
 */
#include "tests/support/PlaybackFixture.h"

#include <QFile>

#include <csignal>

namespace {

class StreamsTest : public PlaybackFixture {
protected:
    // Segments may be relative names or full addresses. Without the end mark the playlist counts
    // as live, and a player keeps asking for more segments.
    static QByteArray hlsPlaylist(const QStringList& segments, bool hasEnd) {
        QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n";
        for (const QString& segment : segments)
            text += "#EXTINF:2.0,\n" + segment.toUtf8() + '\n';
        return text + (hasEnd ? "#EXT-X-ENDLIST\n" : "");
    }

    // Serves segment0.ts up to the given count, less one, beside the playlist, so its relative
    // names resolve to them.
    QString serveHls(int count, bool hasEnd) {
        QStringList segments;
        for (int index = 0; index < count; ++index) {
            const QString name = QString("segment%1.ts").arg(index);
            server.serve('/' + name, mediaFile(name));
            segments << name;
        }
        return server.serve("/hls.m3u8", hlsPlaylist(segments, hasEnd), "application/vnd.apple.mpegurl");
    }

    // A small first burst leaves the player little in reserve, so a broken connection is noticed
    // soon.
    const Pacing smallBurst{.burstBytes = 20'000};
};

TEST_F(StreamsTest, PlaysEveryKindOfLink) {
    const QString live = server.broadcast("/live", 400);
    const QByteArray dead = server.url("/missing").toUtf8();
    // The playlists put a dead entry first, so the player has to move on to the next. The nested
    // one leads through the relative name bare.m3u to the 800 Hz broadcast, and the last link has
    // a bare space and a line break that must be repaired.
    const std::vector<std::pair<QString, int>> links{
        {live, 400},
        {server.serve("/vorbis", mediaFile("800.ogg"), "application/ogg"), 800},
        {server.serve("/opus", mediaFile("1200.opus"), "audio/ogg"), 1200},
        {server.serve("/aac", mediaFile("400.aac"), "audio/aacp"), 400},
        {serveHls(12, false), 800},
        {server.broadcast("/icy", 1200, {.head = "ICY 200 OK\r\nicy-name: Test\r\n\r\n"}), 1200},
        {server.redirect("/moved", live), 400},
        {server.serve("/bare.m3u", dead + "\r\n" + server.broadcast("/800", 800).toUtf8(), "audio/x-mpegurl"), 800},
        {server.serve("/list", "[playlist]\nNumberOfEntries=2\nFile1=" + dead + "\nFile2=" + live.toUtf8() + '\n'),
         400},
        {server.serve("/nested.m3u", "#EXTM3U\n#EXTINF:-1,Dead\n/missing\nbare.m3u\n"), 800},
        {server.broadcast("/no%20burst", 1200, {.burstBytes = 0}).replace("%20", " ") + '\n', 1200},
    };
    for (const auto& [link, hertz] : links) {
        playAndHear(link, hertz);
        // Dead entries and redirects leave no trace here: one link gives one run from Opening to
        // Playing.
        EXPECT_EQ(states, (States{Opening, Buffering, Playing})) << link.toStdString();
    }
    // Changing links must close the earlier connections, which leaves just the last broadcast.
    ASSERT_EVENTUALLY(server.openConnections() == 1);
}

TEST_F(StreamsTest, ChecksCertificates) {
    HttpServer secure(HttpServer::Security::Tls);
    const QString link = secure.broadcast("/live", 400);
    secure.serve("/segment.ts", mediaFile("segment0.ts"));
    expectUnplayable(link);
    expectUnplayable(server.redirect("/moved", link));
    expectUnplayable(server.serve("/hls.m3u8", hlsPlaylist({secure.url("/segment.ts")}, true)));
    // The connection fails during the handshake, before any HTTP request is made, whether the link
    // is direct, redirected or a segment.
    EXPECT_EQ(secure.requests("/"), 0);

    // A running program would not see the changed environment, so it is ended and the next one
    // inherits the variable.
    endPlaybackProgram(SIGTERM);
    waitForState(Closed);
    qputenv("SSL_CERT_FILE", MEDIA_DIR "/certificate.pem");
    playAndHear(link, 400);
    expectUnplayable(QString(link).replace("localhost", "127.0.0.1"));
}

TEST_F(StreamsTest, WhatCannotBePlayedEndsInStoppedAndTheTaskLivesOn) {
    playAndHear(server.broadcast("/live", 400), 400);
    const pid_t program = playbackPid();

    for (const QString& link : {
             QString(),
             QString("radio.example/live"),
             "http://" + sandbox::address() + ":1/refused",
             server.url("/missing"),
             server.serve("/page", "<html><body>Здесь ничего нет</body></html>", "text/html"),
             server.serve("/empty", "", "audio/mpeg"),
             server.serve("/empty.m3u", "#EXTM3U\n"),
             server.serve("/loop.m3u", "#EXTM3U\n" + server.url("/loop.m3u\n").toUtf8()),
             server.url("/missing?token=secret").replace("//", "//user:secret@"),
         })
        expectUnplayable(link);

    EXPECT_THAT(sandbox::errorOutput(), Mentions("404"));
    // The failing link carried "secret" both as a password and in its query, and neither may get
    // into the log.
    EXPECT_THAT(sandbox::errorOutput(), testing::Not(Mentions("secret")));
    ASSERT_EVENTUALLY(sound.isSilent());
    playAndHear(server.url("/live"), 400);
    EXPECT_EQ(playbackPid(), program);
}

TEST_F(StreamsTest, AServerThatNeverAnswersEndsInStopped) {
    expectUnplayable(server.hold("/silent"));
    ASSERT_EVENTUALLY(server.openConnections() == 0);
}

TEST_F(StreamsTest, NoSoundDeviceEndsInStopped) {
    // Set before the program is first started, which then inherits a sound server address that
    // leads nowhere.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    expectUnplayable(server.broadcast("/live", 400));
}

TEST_F(StreamsTest, NoLinkReachesALocalFile) {
    const QString file = MEDIA_DIR "/400.mp3";
    const QString written = sandbox::path("written");
    // If this filter graph were ever run, it would create the file, so its absence at the end
    // shows that it was not.
    const QString writer = "av://lavfi:sine,ametadata=mode=print:file=" + written;

    // A link can arrive in four ways: directly, by redirect, from an M3U list or from an EDL file.
    // Checking just the link that was given would miss the other three.
    for (const QString& link : {file, "file://" + file, writer, "edl://" + file, "ffmpeg://file:" + file}) {
        expectUnplayable(link);
        expectUnplayable(server.redirect("/moved", link));
        expectUnplayable(server.serve("/list.m3u", "#EXTM3U\n" + link.toUtf8() + '\n'));
        expectUnplayable(server.serve("/list.edl", "# mpv EDL v0\n" + link.toUtf8() + '\n'));
    }
    expectUnplayable(server.serve("/hls.m3u8", hlsPlaylist({"file://" MEDIA_DIR "/segment0.ts"}, true)));

    EXPECT_EQ(sound.peak(), 0);
    EXPECT_FALSE(QFile::exists(written));
}

TEST_F(StreamsTest, TheUsersOwnEngineConfigurationIsNotRead) {
    // Either of these files would mute the player if it were read, so hearing the tone is the
    // proof.
    sandbox::writeFile(sandbox::path(".config/mpv/mpv.conf"), "mute=yes\n");
    sandbox::writeFile(sandbox::path(".config/mpv/scripts/mute.lua"), "mp.set_property('mute', 'yes')\n");
    playAndHear(server.broadcast("/live", 400), 400);
}

TEST_F(StreamsTest, AFileEndsInStoppedWithoutLooping) {
    // The sources are a plain file, a complete answer with a station name but also a length, and
    // an HLS playlist with its end mark. All of them count as finished, not as interrupted.
    const std::vector<std::pair<QString, int>> files{
        {server.serve("/file.mp3", mediaFile("800.mp3").left(24'000)), 800},
        {server.clip("/named", "HTTP/1.0 200 OK\r\nicy-name: Test\r\nContent-Length: 16000\r\n\r\n"), 400},
        {serveHls(1, true), 800},
    };
    for (const auto& [link, hertz] : files) {
        playAndHear(link, hertz);
        waitForState(Stopped);
        EXPECT_EQ(std::ranges::count(states, Playing), 1);
    }
    EXPECT_EQ(server.requests("/file.mp3"), 1);
    EXPECT_THAT(sandbox::errorOutput(), testing::Not(Mentions("cannot play")));
}

TEST_F(StreamsTest, AFileOfUnknownLengthDoesNotGoOnForEver) {
    // The single chunk has 0x4e20, that is 20,000 bytes, and the empty chunk ends the answer
    // properly, but no total length is ever given.
    play(server.route("/chunks", [](QTcpSocket& client) {
        client.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4e20\r\n" +
                     mediaFile("800.mp3").left(0x4e20) + "\r\n0\r\n\r\n");
        client.disconnectFromHost();
    }));
    waitForState(Stopped);
    // The player cannot tell this ending from a lost broadcast, so it connects once more and stops
    // when the same thing happens again.
    EXPECT_EQ(server.requests("/chunks"), 2);
}

TEST_F(StreamsTest, ABroadcastThatEndsShortOfItsDeclaredLengthReconnects) {
    // The clip ends long before any of these lengths is reached, so the answer was cut short and
    // must not be taken for a finished file.
    for (const QByteArray headers : {"Content-Length: 500000000", "icy-name: Test\r\nContent-Length: 500000000",
                                     "icy-name: Test\r\nContent-Length: 5000000"}) {
        playAndHear(server.clip("/live", "HTTP/1.0 200 OK\r\n" + headers + "\r\n\r\n"), 400);
        // Replaced only after the first tone was heard, so 800 Hz can come from nothing but a new
        // connection.
        server.broadcast("/live", 800);
        ASSERT_EVENTUALLY(sound.hears(800));
    }
}

TEST_F(StreamsTest, AnEntryThatEndsAtOnceGivesWayToTheNextAndOneThatLastedDoesNot) {
    const QString entries = server.clip("/full") + '\n' + server.broadcast("/second", 800, smallBurst) + '\n' +
                            server.broadcast("/third", 1200);
    playAndHear(server.serve("/list.m3u", "#EXTM3U\n" + entries.toUtf8()), 800);
    EXPECT_EQ(server.requests("/full"), 1);

    // The second entry has to play for a while to count as one that lasted. After the drop it is
    // then asked for again, and the third is never tried.
    listenFor(7s);
    server.dropConnections();
    ASSERT_EVENTUALLY(server.requests("/second") == 2);
    EXPECT_EQ(server.requests("/third"), 0);
}

TEST_F(StreamsTest, AStalledFileIsTakenUpWhereItStopped) {
    // The connection stalls where the second tone begins.
    constexpr qsizetype firstTone = 38'400;
    const QByteArray file = mediaFile("400.mp3").left(firstTone) + mediaFile("800.mp3");
    bool stalls = true;
    const QString link = server.route("/file.mp3", [&](QTcpSocket& client) {
        const qsizetype from = HttpServer::rangeStart(client);
        client.write(QString("HTTP/1.1 206 Part\r\nConnection: close\r\nContent-Range: bytes %1-%2/%3\r\n\r\n")
                         .arg(from)
                         .arg(file.size() - 1)
                         .arg(file.size())
                         .toUtf8());
        // While stalling, a request from byte 0 gets 38,400 bytes and then silence on an open
        // connection, although the header promised the rest. Afterwards the length is -1, which
        // means everything from the requested byte on.
        client.write(file.mid(from, stalls && from < firstTone ? firstTone - from : -1));
    });
    playAndHear(link, 400);
    stalls = false;
    waitForState(Buffering);
    ASSERT_EVENTUALLY(sound.isSilent());

    // Playback may resume with a remainder of the first tone. After another 700 ms it must have
    // reached the second, whereas a start from the beginning would still give 400 Hz.
    ASSERT_EVENTUALLY(sound.hears(400) || sound.hears(800));
    listenFor(700ms);
    EXPECT_TRUE(sound.hears(800));
}

TEST_F(StreamsTest, ADroppedBroadcastComesBackByItself) {
    playAndHear(server.broadcast("/live", 400, smallBurst), 400);

    server.goDown();
    waitForState(Buffering);
    listenFor(1500ms);
    // During the outage the player state is Buffering, but MPRIS goes on saying Playing, since
    // nobody paused.
    EXPECT_EQ(playerctl({"status"}), "Playing");
    server.broadcast("/live", 800);
    server.comeBack();

    ASSERT_EVENTUALLY(sound.hears(800));
    waitForState(Playing);
    // Reconnecting goes back to Buffering and not to Opening, which belongs to a newly given link.
    EXPECT_EQ(states, (States{Opening, Buffering, Playing, Buffering, Playing}));
}

TEST_F(StreamsTest, AStalledBroadcastGetsANewConnection) {
    for (const char* const length : {"", "Content-Length: 500000000\r\n"}) {
        Pacing pacing = smallBurst;
        pacing.head = QByteArray("HTTP/1.0 200 OK\r\n") + length + "\r\n";
        playAndHear(server.broadcast("/live", 400, pacing), 400);

        // The route changes before the stall, so whichever connection comes next gets the new
        // tone. The old one stays open but silent, and the player has to drop it by itself.
        server.broadcast("/live", 800);
        server.stallBroadcasts();

        ASSERT_EVENTUALLY(sound.hears(800));
        ASSERT_EVENTUALLY(server.openConnections() == 1);
    }
}

TEST_F(StreamsTest, ALiveHlsStreamThatStopsGrowingIsNotTakenForAFile) {
    playAndHear(serveHls(1, false), 800);
    // Without an end mark the player starts again when the one segment has run out, which shows as
    // a second Playing and never as Stopped.
    ASSERT_EVENTUALLY(std::ranges::count(states, Playing) == 2);
    EXPECT_EQ(std::ranges::count(states, Stopped), 0);
}

TEST_F(StreamsTest, ABurstyServerIsNotCutOff) {
    // The first burst runs out a second before the next comes.
    playAndHear(server.broadcast("/bursts", 400, {.burstBytes = 64'000, .step = 5s}), 400);
    // Eleven seconds take in two of the five-second gaps, and a single request at the end shows
    // that neither was taken for a stall.
    listenFor(11s);

    ASSERT_EVENTUALLY(sound.hears(400));
    EXPECT_EQ(server.requests("/bursts"), 1);
}

TEST_F(StreamsTest, PauseEndsConnectingAndReconnecting) {
    server.broadcast("/slow", 400);
    play(server.hold("/slow"));
    ASSERT_EVENTUALLY(server.openConnections() == 1);
    send("Stop", "");
    waitForState(Paused);
    // The held answer is let go only after the pause, when it must not start any sound.
    server.release("/slow");
    ASSERT_EVENTUALLY(server.openConnections() == 0);
    listenFor(300ms);
    EXPECT_EQ(sound.peak(), 0);

    playAndHear(server.broadcast("/live", 400, smallBurst), 400);
    server.goDown();
    waitForState(Buffering);
    send("Stop", "");
    waitForState(Paused);
    server.comeBack();
    // Reconnecting is tried every second at first, so an attempt that was not called off would
    // show up within this time as a second request.
    listenFor(1500ms);
    EXPECT_EQ(server.requests("/live"), 1);
    EXPECT_EQ(states.back(), Paused);
}

TEST_F(StreamsTest, TheVolumeIsTheOutputLevel) {
    platform::MediaPlayer& player = platform::foreground::BackgroundMediaPlayer::Current();
    playAndHear(server.broadcast("/live", 400), 400);
    for (const double volume : {0.5, 0.0, 1.0}) {
        player.setVolume(volume);
        // The level follows the volume in a straight line: at 0.5 it must lie between 0.46 and
        // 0.54 of the full tone.
        ASSERT_EVENTUALLY(std::abs(sound.level(400) / SoundServer::toneLevel - volume) < 0.04);
    }
}

} // namespace
