#include "platform/media/background/PlaybackService.h"

#include "tests/support/HttpServer.h"
#include "tests/support/Wait.h"

using namespace platform::background;

namespace {

// The real patience is ten minutes, which only a service of the test's own can shorten.
TEST(PlaybackServiceTest, RunsOutOfPatienceOnlyWhileNothingPlays) {
    HttpServer server;
    const BackgroundMediaPlayer player;
    const PlaybackService service(200ms);
    bool isNeeded = true;
    QObject::connect(&service, &PlaybackService::noLongerNeeded, [&isNeeded] { isNeeded = false; });

    BackgroundMediaPlayer::Current().setAutoPlay(true);
    BackgroundMediaPlayer::Current().SetUriSource(QUrl(server.hold("/connecting")));
    EXPECT_FALSE(waitUntil([&] { return !isNeeded; }, 600ms));

    BackgroundMediaPlayer::Current().Pause();
    ASSERT_EVENTUALLY(!isNeeded);
}

} // namespace
