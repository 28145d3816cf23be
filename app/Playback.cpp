#include "app/Playback.h"

#include "model/PlaybackCommands.h"
#include "platform/media/foreground/BackgroundMediaPlayer.h"

#include <cmath>

using platform::foreground::BackgroundMediaPlayer;

namespace TunevaleUWP {

void sendPlay(const QString& link) {
    BackgroundMediaPlayer::SendMessageToBackground({{ClassLibrary::PlaybackCommands::Play, link}});
}

void sendStop() {
    BackgroundMediaPlayer::SendMessageToBackground({{ClassLibrary::PlaybackCommands::Stop, QString("")}});
}

double playerVolume(double sliderValue) {
    // Rounded before the division, where a half is still exactly a half.
    return std::nearbyint(sliderValue) / 100;
}

} // namespace TunevaleUWP
