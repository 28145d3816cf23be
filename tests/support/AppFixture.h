#pragma once

#include "model/Library.h"
#include "model/Settings.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/ApplicationHost.h"
#include "tests/support/Catalogues.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screen.h"
#include "tests/support/Sound.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"

using ClassLibrary::Library;

/// The real application in the test's process, with its real markup, files and playback program.
/// A test fails when the application prints anything, be it a warning of the markup or an unhandled failure.
class AppFixture : public testing::Test, public Screen {
protected:
    AppFixture();
    ~AppFixture() override;

    void launch();
    void launchAgain();
    void closeApplication();
    /// Makes a station the stored current one before the launch.
    void storeAsCurrent(const Station& row);

    static QString pageName();
    static platform::MediaPlayerState playerState();
    /// Whether the busy overlay or a list's ring is shown.
    bool isBusy() const { return shows("Загрузка"); }
    bool panelShows(const QString& title) const;
    QQuickItem& panelLogo() const;
    /// Waits for the tone, and checks that the page, the stored row, the settings and the media controls agree with it.
    void expectPlaying(const QString& title, const QString& path, int hertz);
    bool showsDefaultLogo(const QQuickItem& picture) const;
    static int openStationFiles();
    /// The catalogue and the logos that a handler waits for.
    static int downloadsUnderWay();
    /// Lets the application print lines that contain this.
    void tolerate(const QString& text) { _tolerated << text; }

    HttpServer server;
    SoundServer sound;
    ClassLibrary::Services::Settings settings;
    /// The addresses handed to the desktop.
    QStringList launched;

private:
    class UrlHandler;

    /// The playback program's refusals, the off-screen window's limits, and the sound libraries' search for a device.
    QStringList _tolerated{"tunevale-playback: cannot play", "This plugin does not support", "pw.conf", "ALSA lib"};
    std::unique_ptr<UrlHandler> _urlHandler;
    std::unique_ptr<platform::ApplicationHost> _host;
};
