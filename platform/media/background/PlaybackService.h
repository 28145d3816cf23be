#pragma once

#include "platform/media/PlaybackBus.h"
#include "platform/media/background/BackgroundMediaPlayer.h"

#include <QDBusContext>
#include <QDBusServiceWatcher>

namespace platform::background {

/// The player as the application reaches it over the session bus. It also notices when nobody needs it any more.
class PlaybackService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", PLATFORM_PLAYBACK_INTERFACE)

public:
    /// How long a listener who has closed the application can still resume from the media controls.
    static constexpr std::chrono::minutes defaultPatience{10};

    explicit PlaybackService(Duration patience = defaultPatience);

    /// False when another playback program is there already.
    bool publish();
    /// Makes way for the next playback program.
    void withdraw();

public slots:
    /// Says that the caller is the application. Answers with this program's unique name and the player's state.
    Q_SCRIPTABLE QString Attach(int& state);
    Q_SCRIPTABLE void Send(const QVariantMap& message);
    Q_SCRIPTABLE void SetVolume(double volume);

signals:
    Q_SCRIPTABLE void StateChanged(int state);
    void noLongerNeeded();

private:
    void onApplicationGone(const QString& name);
    void watchForIdleness();

    QDBusServiceWatcher _applications;
    QTimer _idleness;
};

} // namespace platform::background
