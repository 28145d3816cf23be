#pragma once

#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sound.h"
#include "tests/support/Wait.h"

using enum platform::MediaPlayerState;
using States = std::vector<platform::MediaPlayerState>;

/// Stands where the application stands: it sends messages to the real playback program, and follows its state.
class PlaybackFixture : public testing::Test {
protected:
    PlaybackFixture();

    static void send(const QString& key, const QVariant& value);
    /// Forgets the states seen so far.
    void play(const QString& link);
    /// Plays, and waits until the tone is heard and the state says so.
    void playAndHear(const QString& link, int hertz);
    /// Plays, and expects what a source that can't be played brings.
    void expectUnplayable(const QString& link);
    /// Waits until the states seen end in this one.
    void waitForState(platform::MediaPlayerState state);
    /// Lets the sound server play on for a while.
    void listenFor(std::chrono::milliseconds duration) const;

    HttpServer server;
    SoundServer sound;
    States states;

private:
    platform::foreground::BackgroundMediaPlayer _player;
};
