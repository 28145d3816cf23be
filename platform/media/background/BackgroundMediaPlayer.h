#pragma once

#include "platform/media/background/StreamPlayer.h"

namespace platform::background {

struct MediaPlayerDataReceivedEventArgs {
    ValueSet Data;
};

/// The background task's side of the player.
/// The platform keeps one instance for as long as the task runs, and the static members speak to it.
class BackgroundMediaPlayer : public QObject {
    Q_OBJECT

public:
    BackgroundMediaPlayer();
    ~BackgroundMediaPlayer() override;

    static StreamPlayer& Current();
    /// The sender of `MessageReceivedFromForeground`.
    static BackgroundMediaPlayer& Channel();
    static void Shutdown();

signals:
    void MessageReceivedFromForeground(const platform::background::MediaPlayerDataReceivedEventArgs& e);

private:
    StreamPlayer _player;
};

} // namespace platform::background
