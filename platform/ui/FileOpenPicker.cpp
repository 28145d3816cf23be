/*
 * Asks the user for one file, first through the desktop portal over D-Bus and, when that gives no
 * answer, through a dialog built on `FolderBrowser`. `askPortal` keeps two outcomes apart: none
 * when the portal could not be used, and an empty address when the user cancelled, which must not
 * bring up a second dialog. The request object listens before the call goes out, and its token
 * ties the two together.
 */
#include "platform/ui/FileOpenPicker.h"

#include "platform/core/Async.h"
#include "platform/core/Errors.h"
#include "platform/ui/FolderBrowser.h"
#include "platform/ui/Window.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUuid>

namespace platform {
namespace {

constexpr auto dialogTitle = "Выбор файла";
constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";

/// The portal's answer to one request.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // The answer may overtake the reply to the call, so the portal lets us choose its address and listen beforehand.
    PortalRequest() {
        auto bus = QDBusConnection::sessionBus();
        // A bus name of `:1.42` becomes `1_42`, the form in which the portal puts the caller into
        // a request's path.
        const QString caller = bus.baseService().mid(1).replace('.', '_');
        bus.connect({}, QString("%1/request/%2/%3").arg(portalPath, caller, token), "org.freedesktop.portal.Request",
                    "Response", this, SLOT(onResponse(uint, QVariantMap)));
    }

    // Initialised before the constructor's body, which already builds the path from it. `Id128`
    // leaves out the braces and hyphens, which a D-Bus path cannot hold.
    const QString token = 't' + QUuid::createUuid().toString(QUuid::Id128);
    /// An empty address when the user cancelled.
    std::optional<QUrl> answer;

signals:
    void answered();

private slots:
    void onResponse(uint code, const QVariantMap& results) {
        // Stored before the signal, because `askPortal` reads it once it resumes. A success
        // without addresses also gives an empty one.
        answer = code == 0 ? QUrl(results.value("uris").toStringList().value(0)) : QUrl();
        emit answered();
    }
};

QString anyCaseGlob(const QString& ending) {
    QString glob = "*";
    // `.png` becomes `*.[pP][nN][gG]`, since the portal's globs are case-sensitive.
    for (const QChar c : ending)
        glob += c.isLetter() ? QString("[%1%2]").arg(c.toLower()).arg(c.toUpper()) : QString(c);
    return glob;
}

/// The portal's `a(sa(us))`, with one named filter.
QVariant portalFilters(const QStringList& endings) {
    using Rule = std::pair<uint, QString>;
    using Filter = std::pair<QString, QList<Rule>>;
    // Qt can marshal these types only once they are registered.
    qDBusRegisterMetaType<Rule>();
    qDBusRegisterMetaType<QList<Rule>>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();

    Filter filter{endings.join(", "), {}};
    for (const QString& ending : endings)
        filter.second.append({0, anyCaseGlob(ending)});
    return QVariant::fromValue(QList<Filter>{filter});
}

QString portalParentWindow() {
    return QGuiApplication::platformName() == "xcb" ? QString("x11:%1").arg(Window::Current().shell().winId(), 0, 16)
                                                    : QString();
}

/// None when the desktop has no portal.
QCoro::Task<std::optional<QUrl>> askPortal(QString folder, QStringList endings) {
    const auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return std::nullopt;

    const LaterPtr<PortalRequest> request(new PortalRequest);
    const QVariantMap options{{"handle_token", request->token},
                              {"current_folder", QFile::encodeName(folder).append('\0')},
                              {"filters", portalFilters(endings)}};
    auto call =
        QDBusMessage::createMethodCall(portalService, portalPath, "org.freedesktop.portal.FileChooser", "OpenFile");
    call << portalParentWindow() << QString(dialogTitle) << options;
    const LaterPtr<QDBusPendingCallWatcher> reply(new QDBusPendingCallWatcher(bus.asyncCall(call)));
    co_await signalled(reply.get(), &QDBusPendingCallWatcher::finished);
    // Waiting for a signal that has already passed would never end, hence the look at `answer`.
    // After an error no answer will come, so the result stays none and the caller falls back.
    if (!reply->isError() && !request->answer)
        co_await signalled(request.get(), &PortalRequest::answered);
    co_return request->answer;
}

} // namespace

QByteArray StorageFile::Read() const {
    QFile file(Path);
    // Only regular files pass: reading a device or a pipe might never end.
    if (!QFileInfo(Path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(Path + " cannot be read");
    return file.readAll();
}

QCoro::Task<std::optional<StorageFile>> FileOpenPicker::PickSingleFileAsync() const {
    const QString suggested = QStandardPaths::writableLocation(SuggestedStartLocation);
    const QString folder = QDir(suggested).exists() ? suggested : QDir::homePath();

    std::optional<QUrl> picked = co_await askPortal(folder, FileTypeFilter);
    if (!picked) {
        const LaterPtr<FolderBrowser> browser(new FolderBrowser(folder, FileTypeFilter));
        const QVariantMap properties{{"title", dialogTitle},
                                     {"browser", QVariant::fromValue(browser.get())},
                                     {"showsThumbnails", ViewMode == PickerViewMode::Thumbnail}};
        const QVariant result = co_await Window::Current().showDialog("FilePickerDialog", properties);
        picked = result.toUrl();
    }
    // Covers the empty address of a cancelled dialog and also an address that is not a local file.
    if (!picked->isLocalFile())
        co_return std::nullopt;
    co_return StorageFile{picked->toLocalFile()};
}

} // namespace platform

#include "FileOpenPicker.moc"
