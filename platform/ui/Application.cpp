/*
 * Carries the process from its start to its exit code. `Start` sets up Qt and calls `run`, which
 * claims the single instance, builds the host and queues the first launch before entering the
 * event loop. An exception before the loop is caught in `Start`, while one from the queued launch
 * is caught in `launchOrFail`, which has to end the loop itself.
 */
#include "platform/ui/Application.h"

#include "platform/core/Package.h"
#include "platform/core/TerminationSignals.h"
#include "platform/ui/ApplicationHost.h"
#include "platform/ui/Page.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Window.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

#include <unistd.h>

namespace platform {
namespace {

// Set and cleared by the constructor and destructor, and not owned. `Current()` dereferences it
// unchecked, so it may be called only while an application exists.
Application* current = nullptr;

// Started from its icon, the application has no terminal to say it in.
void reportFailedStart(const std::exception& failure) {
    reportUnhandled(failure);
    if (isatty(STDERR_FILENO) || dynamic_cast<const OperationCanceled*>(&failure))
        return;

    const Package& package = Package::Current();
    constexpr auto service = "org.freedesktop.Notifications";
    auto notification = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    // The argument types must match the signature of Notify. The 0 replaces no earlier
    // notification, and the -1 leaves the display time to the server. The body is escaped because
    // servers may read it as markup.
    notification << package.DisplayName << 0U << package.Name << "Не удалось запустить " + package.DisplayName
                 << describe(failure).toHtmlEscaped() << QStringList() << QVariantMap() << -1;
    constexpr int patienceMilliseconds = 1000;
    // A notification service that does not answer delays the exit by a second at most.
    QDBusConnection::sessionBus().call(notification, QDBus::Block, patienceMilliseconds);
}

QCoro::Task<> launchOrFail(ApplicationHost& host) {
    try {
        co_await host.launch();
    } catch (const std::exception& failure) {
        reportFailedStart(failure);
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

int run(const Application::Factory& create) {
    SingleInstance instance;
    if (!instance.claim())
        return EXIT_SUCCESS;

    // A signal ends the loop and not the process, so `run` returns and the host's destructor still
    // raises `Suspending`.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, [] { QCoreApplication::exit(EXIT_SUCCESS); });

    ApplicationHost host(create);
    // A repeated launch does not go through `launchOrFail`, which would end the running
    // application on a failure.
    QObject::connect(&instance, &SingleInstance::launchedAgain, [&host] { detach(host.launch()); });
    // From inside the event loop, where a failure can end it.
    QMetaObject::invokeMethod(
        &instance, [&host] { detach(launchOrFail(host)); }, Qt::QueuedConnection);
    const int exitCode = QCoreApplication::exec();
    instance.release();
    return exitCode;
}

} // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    current = nullptr;
}

int Application::Start(int argc, char** argv, const Factory& create) {
    QGuiApplication::setApplicationName(Package::Current().Name);
    QGuiApplication::setDesktopFileName(Package::Current().Name);
    const QGuiApplication application(argc, argv);
    try {
        return run(create);
    } catch (const std::exception& failure) {
        reportFailedStart(failure);
        return EXIT_FAILURE;
    }
}

Application& Application::Current() {
    return *current;
}

void Application::LoadComponent(Page& page, IComponentConnector& connector, const QUrl& resource) {
    page.load(resource, connector);
}

// Qt ends the event loop when the last window closes.
void Application::Exit() {
    Window::Current().Close();
}

} // namespace platform
