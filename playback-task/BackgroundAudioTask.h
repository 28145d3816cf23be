#pragma once

#include "model/ISettings.h"
#include "platform/media/background/BackgroundMediaPlayer.h"
#include "platform/media/background/BackgroundTask.h"
#include "platform/media/background/SystemMediaTransportControls.h"

namespace TPlayer {

/// Plays what the application asks for, and keeps the system's media controls and the player in step.
class BackgroundAudioTask final : public QObject, public platform::background::IBackgroundTask {
public:
    BackgroundAudioTask();

    void Run(platform::background::IBackgroundTaskInstance& taskInstance) override;

private:
    void MessageReceivedFromForeground(const platform::background::MediaPlayerDataReceivedEventArgs& e);
    void Play(const QString& url);
    void Stop();
    void updateControls();
    void MediaTransportControlButtonPressed(platform::background::SystemMediaTransportControlsButton button);
    void BackgroundMediaPlayerCurrentStateChanged(platform::MediaPlayer* sender);
    void OnCanceled();
    void Taskcompleted();
    void finish();

    platform::background::BackgroundTaskDeferral _deferral;
    /// Null when the controls could not be taken; the task plays all the same.
    platform::background::SystemMediaTransportControls* _systemMediaTransportControl = nullptr;
    std::unique_ptr<ClassLibrary::Services::ISettings> _settings;
};

} // namespace TPlayer
