/*
 * Feeds a StreamPlayer with sound that ends too soon and waits until it gives up. Patience is cut
 * to three seconds, so the retries and the final Stopped fit into a test.
 */
#include "platform/media/background/StreamPlayer.h"

#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sound.h"
#include "tests/support/Wait.h"

namespace {

// The real patience is five minutes, which only a player of the test's own can shorten.
TEST(StreamPlayerTest, ALinkThatGivesNothingButClipsEndsInStopped) {
    const SoundServer sound;
    HttpServer server;
    platform::background::StreamPlayer player(3s);
    player.setAutoPlay(true);
    server.clip("/full");
    server.serve("/file.mp3", mediaFile("800.mp3").left(16'000));

    for (const QString& link : {server.url("/full"), server.serve("/list.m3u", "#EXTM3U\nfile.mp3\nfull\n")}) {
        const int before = server.requests("/full");
        player.SetUriSource(QUrl(link));
        ASSERT_EVENTUALLY(player.CurrentState() == platform::MediaPlayerState::Stopped) << link.toStdString();
        // More than one further request means that the clip was tried again before the player
        // stopped.
        EXPECT_GT(server.requests("/full"), before + 1);
    }
    // One message for each of the two links, however many retries there were.
    EXPECT_EQ(sandbox::errorOutput().count("cannot play"), 2);
}

} // namespace
