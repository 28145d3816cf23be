/*
 * Tells the background player what to do, and stages the settings that name the current station.
 */
#include "app/Playback.h"

#include "model/PlaybackCommands.h"
#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "platform/storage/ApplicationData.h"

#include <cmath>

using platform::foreground::BackgroundMediaPlayer;

namespace TunevaleUWP {

void sendPlay(const QString& link) {
    BackgroundMediaPlayer::SendMessageToBackground({{ClassLibrary::PlaybackCommands::Play, link}});
}

void sendStop() {
    BackgroundMediaPlayer::SendMessageToBackground({{ClassLibrary::PlaybackCommands::Stop, QString("")}});
}

// The transaction begins before the two writes, so that it covers both. It is returned
// uncommitted, and the caller passes it to commitCurrentLink after storing the row.
platform::Transaction stageCurrentLink(ClassLibrary::Services::ISettings& settings, const QString& link,
                                       const QString& title) {
    auto transaction = platform::ApplicationData::Current().LocalSettings().BeginTransaction();
    settings.setCurrentLink(link);
    settings.setCurrentLinkTitle(title);
    return transaction;
}

void commitCurrentLink(platform::Transaction staged) {
    platform::reportingFailures([&staged] { staged.Commit(); });
}

// 2.5 rounds to 2 and gives 0.02, while 3.5 rounds to 4 and gives 0.04.
double playerVolume(double sliderValue) {
    // Rounded before the division, where a half is still exactly a half.
    return std::nearbyint(sliderValue) / 100;
}

} // namespace TunevaleUWP
