/*
 * Keeps the player's state, storing the new one before the signal, so that listeners read it.
 */
#include "platform/media/MediaPlayer.h"

namespace platform {

bool isActive(MediaPlayerState state) {
    using enum MediaPlayerState;
    return state == Opening || state == Buffering || state == Playing;
}

void MediaPlayer::announce(MediaPlayerState state) {
    _state = state;
    emit CurrentStateChanged(this);
}

} // namespace platform
