/*
 * Declares the two MPRIS interfaces that desktops use to show and control the playback. Both
 * classes are adaptors on the same controls object, from which Qt exports their properties and
 * public slots, so the names and types declared here are what clients see on the bus. Constant
 * properties state fixed abilities; the others are backed by fields that the setters of
 * MprisPlayer update and announce.
 */
#pragma once

#include "platform/media/background/SystemMediaTransportControls.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace platform::background {

// MPRIS fixes this path, and clients expect the PropertiesChanged signals to come from it.
constexpr auto mprisPath = "/org/mpris/MediaPlayer2";

/// Who is playing.
class MprisApplication : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(bool CanQuit READ yes CONSTANT)
    Q_PROPERTY(bool CanRaise READ no CONSTANT)
    Q_PROPERTY(bool HasTrackList READ no CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none CONSTANT)

public:
    // The controls become the QObject parent, so the adaptor is exported with them and deleted
    // with them.
    explicit MprisApplication(SystemMediaTransportControls* controls);

public slots:
    void Quit();
    void Raise() {}

private:
    static QString identity();
    static QString desktopEntry();
    static bool yes() { return true; }
    static bool no() { return false; }
    static QStringList none() { return {}; }

    SystemMediaTransportControls* _controls;
};

/// What is playing, and the buttons. MPRIS wants every method there, and those of a disabled button to do nothing.
/// There is no Volume: only the application sets it, and a desktop would show a slider that does nothing.
class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanControl READ yes CONSTANT)
    Q_PROPERTY(bool CanGoNext READ no CONSTANT)
    Q_PROPERTY(bool CanGoPrevious READ no CONSTANT)
    Q_PROPERTY(bool CanSeek READ no CONSTANT)
    Q_PROPERTY(qlonglong Position READ zero CONSTANT)
    Q_PROPERTY(double Rate READ one CONSTANT)
    Q_PROPERTY(double MinimumRate READ one CONSTANT)
    Q_PROPERTY(double MaximumRate READ one CONSTANT)

public:
    explicit MprisPlayer(SystemMediaTransportControls* controls);

    void setStatus(MediaPlaybackStatus status);
    void setCanPlay(bool can);
    void setCanPause(bool can);
    void showArtist(const QString& artist);

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop() {}
    void Next() {}
    void Previous() {}
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    QString playbackStatus() const;
    QVariantMap metadata() const { return _metadata; }
    bool canPlay() const { return _canPlay; }
    bool canPause() const { return _canPause; }
    static bool yes() { return true; }
    static bool no() { return false; }
    // MPRIS counts the position in microseconds, in 64 bits.
    static qlonglong zero() { return 0; }
    // Serves as current, lowest and highest rate alike, which tells clients that the speed is
    // fixed.
    static double one() { return 1.0; }

    // The name has to match a Q_PROPERTY above, since the value to announce is looked up by it.
    // The body is in Mpris.cpp, so the template can be used only there.
    template <class T>
    void change(const char* propertyName, T& member, const T& value);

    SystemMediaTransportControls* _controls;
    MediaPlaybackStatus _status = MediaPlaybackStatus::Closed;
    // Replaced as a whole by showArtist, so title and artist reach clients together.
    QVariantMap _metadata;
    // Both start out false, so Play and Pause do nothing until the buttons are enabled.
    bool _canPlay = false;
    bool _canPause = false;
};

} // namespace platform::background
