/*
 * Pins down three rules for network streams, as plain functions without a player or a server: how
 * long to wait before reconnecting, when silence counts as a stall, and which links may be opened
 * at all. The durations are passed in, so nothing here has to wait.
 */
#include "platform/media/background/StreamRules.h"

#include <gtest/gtest.h>

using namespace platform::background;
using namespace std::chrono_literals;

namespace {

TEST(StreamRulesTest, ReconnectsEverySecondThenGentlyThenGivesUp) {
    EXPECT_EQ(reconnectInterval(0s), 1s);
    EXPECT_EQ(reconnectInterval(20s), 1s);
    EXPECT_GT(reconnectInterval(2min), 1s);
    // The result is optional: at 299 seconds there is still an interval, at 300 there is none,
    // which means giving up.
    EXPECT_TRUE(reconnectInterval(5min - 1s));
    EXPECT_FALSE(reconnectInterval(5min));
}

TEST(StreamRulesTest, IsQuickWithASteadyServerAndPatientWithABurstyOne) {
    struct Case {
        const char* name;
        Drought drought;
        bool stalled;
    };
    // What counts as a stall depends on the server's rhythm. With 300 ms as the third value, 1.5 s
    // in second place is a hiccup and 4.5 s a stall; with 10 s as the third, 14 s is tolerated and
    // 21 s is not.
    for (const auto& [name, drought, stalled] : std::vector<Case>{
             {"steady, then quiet while the buffer drained", {500ms, 4500ms, 300ms, 60s}, true},
             {"steady, a short hiccup", {500ms, 1500ms, 300ms, 60s}, false},
             {"slow, but data is coming", {20s, 400ms, 900ms, 60s}, false},
             {"one burst so far, the next a little late", {1s, 6s, 0s, 0s}, false},
             {"one burst, and nothing since", {3s, 7s, 0s, 0s}, true},
             {"a burst every ten seconds, one late", {4s, 14s, 10s, 60s}, false},
             {"a burst every ten seconds, two missed", {11s, 21s, 10s, 60s}, true},
         })
        EXPECT_EQ(isStalled(drought), stalled) << name;
}

TEST(StreamRulesTest, AllowsOnlyNetworkStreams) {
    for (const char* const link : {"HTTP://a/", "https://a/", "mms://a/", "mmsh://a/", "rtsp://a/", "rtmps://a/"})
        EXPECT_TRUE(isNetworkStream(QUrl(link))) << link;
    for (const char* const link : {"file://a/b", "/etc/passwd", "av://lavfi:sine", "edl://a", "ffmpeg://a", "fd://0",
                                   "ftp://a/", "tcp://a:1", "unix://a", "data:,x", "http:///x", ""})
        EXPECT_FALSE(isNetworkStream(QUrl(link))) << link;
}

} // namespace
