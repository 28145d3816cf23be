/*
 * Keeps a plain pointer to the one live instance, set by the constructor and cleared by the
 * destructor; the static members dereference it, so they need an instance to be alive.
 */
#include "platform/media/background/BackgroundMediaPlayer.h"

namespace platform::background {
namespace {

BackgroundMediaPlayer* current = nullptr;

} // namespace

BackgroundMediaPlayer::BackgroundMediaPlayer() {
    current = this;
}

BackgroundMediaPlayer::~BackgroundMediaPlayer() {
    current = nullptr;
}

StreamPlayer& BackgroundMediaPlayer::Current() {
    return current->_player;
}

BackgroundMediaPlayer& BackgroundMediaPlayer::Channel() {
    return *current;
}

void BackgroundMediaPlayer::Shutdown() {
    Current().close();
}

} // namespace platform::background
