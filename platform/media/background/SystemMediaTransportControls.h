#pragma once

#include <QObject>

namespace platform::background {

class MprisPlayer;

enum class SystemMediaTransportControlsButton { Play = 0, Pause = 1 };
enum class MediaPlaybackStatus { Closed = 0, Stopped = 2, Playing = 3, Paused = 4 };
enum class MediaPlaybackType { Unknown = 0, Music = 1 };

/// What the controls show of the thing being played. A change is seen only after `Update`.
class SystemMediaTransportControlsDisplayUpdater {
public:
    struct MusicDisplayProperties {
        QString Artist;
    };

    explicit SystemMediaTransportControlsDisplayUpdater(MprisPlayer& player) : _player(player) {}

    MediaPlaybackType Type = MediaPlaybackType::Unknown;
    MusicDisplayProperties MusicProperties;

    void Update();

private:
    MprisPlayer& _player;
};

/// The desktop's media controls and media keys, through MPRIS 2.
/// The platform keeps one instance for as long as the task runs.
class SystemMediaTransportControls : public QObject {
    Q_OBJECT

public:
    SystemMediaTransportControls();
    ~SystemMediaTransportControls() override;

    static SystemMediaTransportControls& GetForCurrentView();

    /// Shows the player to the desktop, or takes it away. Throws when the desktop does not let it appear.
    void setIsEnabled(bool enabled);
    void setIsPlayEnabled(bool enabled);
    void setIsPauseEnabled(bool enabled);
    void setPlaybackStatus(MediaPlaybackStatus status);
    SystemMediaTransportControlsDisplayUpdater& DisplayUpdater() { return _displayUpdater; }

signals:
    /// Only for a button that is enabled.
    void ButtonPressed(platform::background::SystemMediaTransportControlsButton button);
    void quitRequested();

private:
    MprisPlayer* _player;
    SystemMediaTransportControlsDisplayUpdater _displayUpdater;
};

} // namespace platform::background
