/*
 * Drives the playback program by messages and judges it by two things: the states it reports and
 * the sound that is recorded. State changes arrive on another thread and are passed to the test's
 * side, where they collect in `states` for the waits to examine.
 */
#include "tests/support/PlaybackFixture.h"

#include <QCoreApplication>
#include <QThread>

using platform::MediaPlayer;
using platform::foreground::BackgroundMediaPlayer;

PlaybackFixture::PlaybackFixture() {
    QObject::connect(&BackgroundMediaPlayer::Current(), &MediaPlayer::CurrentStateChanged, [this](MediaPlayer* sender) {
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        // The state is read at once, but appended on the thread of _player, so `states` needs no
        // lock.
        QMetaObject::invokeMethod(&_player, [this, state = sender->CurrentState()] { states.push_back(state); });
    });
}

void PlaybackFixture::send(const QString& key, const QVariant& value) {
    BackgroundMediaPlayer::SendMessageToBackground({{key, value}});
}

void PlaybackFixture::play(const QString& link) {
    // Cleared before sending, so that a state left by the previous station can't end a wait early.
    states.clear();
    send("Play", link);
}

void PlaybackFixture::playAndHear(const QString& link, int hertz) {
    play(link);
    waitForState(Playing);
    waitFor("the tone of " + link, [&] { return sound.hears(hertz); });
}

void PlaybackFixture::expectUnplayable(const QString& link) {
    // Only text printed after this point counts, not an earlier refusal.
    const qsizetype errorsBefore = sandbox::errorOutput().size();
    play(link);
    waitForState(Stopped);
    EXPECT_EQ(states, (States{Opening, Buffering, Stopped})) << link.toStdString();
    EXPECT_THAT(sandbox::errorOutput().mid(errorsBefore), Mentions("cannot play")) << link.toStdString();
}

void PlaybackFixture::waitForState(platform::MediaPlayerState state) {
    waitFor(QString("state %1").arg(static_cast<int>(state)),
            [&] { return !states.empty() && states.back() == state; });
}

void PlaybackFixture::listenFor(std::chrono::milliseconds duration) const {
    // The end is fixed when the wait begins, and is measured in recorded sound rather than on the
    // wall clock.
    waitFor("the recording", [this, end = sound.recorded() + duration] { return sound.recorded() >= end; });
}
