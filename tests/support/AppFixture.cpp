/*
 * Runs the real application in the test's own process, against a local web server and sound
 * server, and looks at its screen, settings and files. Construction serves the three-station
 * catalogue and captures addresses meant for the desktop. Tests then call launch, preceded by
 * storeAsCurrent when a stored station is needed. Destruction closes the application and fails the
 * test over any line of standard error that is not tolerated.
 */
#include "tests/support/AppFixture.h"

#include "app/App.h"
#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Window.h"

#include <QDesktopServices>
#include <QDir>

// Stands in for the desktop's programs: QDesktopServices calls open by name for the schemes below.
// The list belongs to the fixture, which declares it before this handler, so it outlives the
// handler.
class AppFixture::UrlHandler : public QObject {
    Q_OBJECT

public:
    explicit UrlHandler(QStringList& launched) : _launched(launched) {
        for (const char* const scheme : _schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    ~UrlHandler() override {
        for (const char* const scheme : _schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl& url) { _launched << url.toString(); }

private:
    QStringList& _launched;
    std::array<const char*, 5> _schemes{"http", "https", "file", "mailto", "ms-windows-store"};
};

AppFixture::AppFixture() : _urlHandler(std::make_unique<UrlHandler>(launched)) {
    serveCatalogue(server);
}

AppFixture::~AppFixture() {
    // The application goes first, so that whatever it prints while shutting down is still in the
    // output read next.
    closeApplication();
    QStringList lines = sandbox::errorOutput().split('\n', Qt::SkipEmptyParts);
    for (const QString& text : _tolerated)
        lines.removeIf([&text](const QString& line) { return line.contains(text); });
    EXPECT_EQ(lines.join('\n'), "");
}

void AppFixture::launch() {
    _host = std::make_unique<platform::ApplicationHost>(std::make_unique<TunevaleUWP::App>);
    launchAgain();
    waitFor("the window", [this] { return window().isExposed() && window().isActive(); });
}

// Launches through the existing host, so launch must have created one.
void AppFixture::launchAgain() {
    resultOf(_host->launch());
}

void AppFixture::closeApplication() {
    _host.reset();
}

void AppFixture::storeAsCurrent(const Station& row) {
    insertInto(Library::curStationPath, {row});
    settings.setCurrentLink(platform::orEmpty(row.Rlink1));
    settings.setCurrentLinkTitle(platform::orEmpty(row.Rtitle));
}

QString AppFixture::pageName() {
    // Drops the part before the first dot: "A.B" gives "B".
    return QString::fromUtf8(platform::Window::Current().Content()->CurrentSourcePageType()->FullName).section('.', 1);
}

platform::MediaPlayerState AppFixture::playerState() {
    return platform::foreground::BackgroundMediaPlayer::Current().CurrentState();
}

bool AppFixture::panelShows(const QString& title) const {
    // A title may also stand in a list, so a text counts only when its parent item also holds the
    // volume control.
    return shows("Громкость") && std::ranges::any_of(items(QAccessible::StaticText), [&](const QQuickItem* text) {
               return text->property("text") == title && text->parentItem()->isAncestorOf(&get("Громкость"));
           });
}

QQuickItem& AppFixture::panelLogo() const {
    return *picturesIn(*get("Громкость").parentItem()->parentItem()).front();
}

void AppFixture::expectPlaying(const QString& title, const QString& path, int hertz) {
    // The checks below run once, without waiting, so the tone and the pause button must both be
    // there first.
    waitFor("the tone of " + title, [&] { return sound.hears(hertz) && shows("Пауза"); });
    EXPECT_TRUE(panelShows(title));
    EXPECT_EQ(titlesIn(Library::curStationPath), QStringList{title});
    EXPECT_EQ(settings.CurrentLink(), server.url(path));
    EXPECT_EQ(settings.CurrentLinkTitle(), title);
    EXPECT_EQ(playerctl({"metadata", "artist"}), title);
    EXPECT_EQ(openStationFiles(), 0);
}

bool AppFixture::showsDefaultLogo(const QQuickItem& picture) const {
    const QColor sky = QImage(SOURCE_DIR "/app/Assets/Icons/Logo.png").pixelColor(0, 0);
    // Samples the middle of the width, a tenth of the way down: a picture of 100 by 100 is read at
    // (50, 10).
    return isAbout(colourAt(picture.mapToScene({picture.width() / 2, picture.height() / 10}).toPoint()), sky);
}

int AppFixture::downloadsUnderWay() {
    return static_cast<int>(qApp->findChildren<platform::ConnectionPool*>().size());
}

int AppFixture::openStationFiles() {
    // Each entry here is a link to something this process holds open. The application shares the
    // process, so its files appear too, once per open descriptor.
    const QFileInfoList descriptors = QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System);
    return static_cast<int>(std::ranges::count_if(descriptors, [](const QFileInfo& descriptor) {
        return descriptor.symLinkTarget() == Library::path || descriptor.symLinkTarget() == Library::curStationPath;
    }));
}

#include "AppFixture.moc"
