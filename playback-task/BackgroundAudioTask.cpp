/*
 * Runs the player on behalf of the application. `Run` connects the messages, the player's state
 * and the two ways the task can end, and takes a deferral that `finish` completes. Messages from
 * the foreground reach `Play` or `Stop`; state changes of the player go out to the system's media
 * controls, and the buttons of those controls come back to the player. The controls are optional,
 * so after `Run` they are used only behind a null check.
 */
#include "playback-task/BackgroundAudioTask.h"

#include "model/PlaybackCommands.h"
#include "model/Settings.h"
#include "platform/core/Errors.h"
#include "platform/core/Uri.h"

using namespace platform;
using namespace platform::background;

namespace TPlayer {

BackgroundAudioTask::BackgroundAudioTask() : _settings(std::make_unique<ClassLibrary::Services::Settings>()) {}

void BackgroundAudioTask::Run(IBackgroundTaskInstance& taskInstance) {
    // A failure here must not keep `Run` from making the connections that playing needs.
    ignoringFailures([this] {
        _systemMediaTransportControl = &SystemMediaTransportControls::GetForCurrentView();
        _systemMediaTransportControl->setIsEnabled(true);
    });

    connect(&BackgroundMediaPlayer::Channel(), &BackgroundMediaPlayer::MessageReceivedFromForeground, this,
            &BackgroundAudioTask::MessageReceivedFromForeground);
    connect(&BackgroundMediaPlayer::Current(), &MediaPlayer::CurrentStateChanged, this,
            &BackgroundAudioTask::BackgroundMediaPlayerCurrentStateChanged);
    connect(&taskInstance, &IBackgroundTaskInstance::Canceled, this, &BackgroundAudioTask::OnCanceled);
    connect(&taskInstance.Task(), &BackgroundTaskRegistration::Completed, this, &BackgroundAudioTask::Taskcompleted);
    _deferral = taskInstance.GetDeferral();
}

void BackgroundAudioTask::MessageReceivedFromForeground(const MediaPlayerDataReceivedEventArgs& e) {
    for (const auto& [key, value] : e.Data.asKeyValueRange()) {
        if (key == ClassLibrary::PlaybackCommands::Play)
            Play(value.toString());
        else if (key == ClassLibrary::PlaybackCommands::Stop)
            Stop();
    }
}

void BackgroundAudioTask::Play(const QString& url) {
    StreamPlayer& player = BackgroundMediaPlayer::Current();
    // Set before the source, so that playing starts without a call to `Play()`.
    player.setAutoPlay(true);
    // The player refuses what is no address as it refuses a dead one, so the application hears the outcome either way.
    player.SetUriSource(parseAbsoluteUri(url).value_or(QUrl(url)));
    // Comes after the source is set and ignores failures, so trouble with the controls does not
    // stop the sound.
    ignoringFailures([this] { updateControls(); });
}

// Only pauses, so the source stays and the controls' Play button can take it up again.
void BackgroundAudioTask::Stop() {
    BackgroundMediaPlayer::Current().Pause();
}

void BackgroundAudioTask::updateControls() {
    if (!_systemMediaTransportControl)
        return;
    // Runs at each `Play`; without the unique connection the second address would make one press
    // arrive twice.
    connect(_systemMediaTransportControl, &SystemMediaTransportControls::ButtonPressed, this,
            &BackgroundAudioTask::MediaTransportControlButtonPressed, Qt::UniqueConnection);
    _systemMediaTransportControl->setIsPauseEnabled(true);
    _systemMediaTransportControl->setIsPlayEnabled(true);

    auto& display = _systemMediaTransportControl->DisplayUpdater();
    display.Type = MediaPlaybackType::Music;
    // Read anew for each address, so the display shows the title that is stored by then.
    display.MusicProperties.Artist = _settings->CurrentLinkTitle();
    display.Update();
}

void BackgroundAudioTask::MediaTransportControlButtonPressed(SystemMediaTransportControlsButton button) {
    switch (button) {
    case SystemMediaTransportControlsButton::Play:
        BackgroundMediaPlayer::Current().Play();
        break;
    case SystemMediaTransportControlsButton::Pause:
        BackgroundMediaPlayer::Current().Pause();
        break;
    }
}

void BackgroundAudioTask::BackgroundMediaPlayerCurrentStateChanged(MediaPlayer* sender) {
    if (!_systemMediaTransportControl)
        return;
    // A state that is none of these three leaves the last status standing.
    if (sender->CurrentState() == MediaPlayerState::Playing)
        _systemMediaTransportControl->setPlaybackStatus(MediaPlaybackStatus::Playing);
    else if (sender->CurrentState() == MediaPlayerState::Paused)
        _systemMediaTransportControl->setPlaybackStatus(MediaPlaybackStatus::Paused);
    else if (sender->CurrentState() == MediaPlayerState::Stopped)
        _systemMediaTransportControl->setPlaybackStatus(MediaPlaybackStatus::Stopped);
}

void BackgroundAudioTask::OnCanceled() {
    finish();
}

void BackgroundAudioTask::Taskcompleted() {
    finish();
}

void BackgroundAudioTask::finish() {
    // The player is shut down first, while the deferral is still held.
    BackgroundMediaPlayer::Shutdown();
    _deferral.Complete();
}

} // namespace TPlayer
