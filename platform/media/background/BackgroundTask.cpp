#include "platform/media/background/BackgroundTask.h"

#include "platform/core/Errors.h"
#include "platform/core/TerminationSignals.h"
#include "platform/media/background/PlaybackService.h"
#include "platform/media/background/SystemMediaTransportControls.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <malloc.h>

namespace platform::background {
namespace {

void run(const std::function<std::unique_ptr<IBackgroundTask>()>& activate) {
    if (!QDBusConnection::sessionBus().isConnected())
        throw Error("there is no session bus");

    const TerminationSignals termination;
    const BackgroundMediaPlayer player;
    PlaybackService service;
    // Calls wait for the event loop, so the task is ready before the first of them.
    if (!service.publish())
        return;

    SystemMediaTransportControls controls;
    IBackgroundTaskInstance instance;
    const auto cancel = &IBackgroundTaskInstance::cancel;
    QObject::connect(&termination, &TerminationSignals::received, &instance, cancel);
    QObject::connect(&controls, &SystemMediaTransportControls::quitRequested, &instance, cancel);
    QObject::connect(&service, &PlaybackService::noLongerNeeded, &instance, cancel);
    playbackBus::onDisconnected(&instance, SLOT(cancel()));

    // The controls go first, so that the next playback program finds their name free.
    QObject::connect(&instance, &IBackgroundTaskInstance::finished, [&] {
        controls.setIsEnabled(false);
        service.withdraw();
        QCoreApplication::quit();
    });

    const auto task = activate();
    task->Run(instance);
    if (instance.isDeferred())
        QCoreApplication::exec();
}

} // namespace

BackgroundTaskDeferral IBackgroundTaskInstance::GetDeferral() {
    _isDeferred = true;
    return Deferral([this] {
        _isDeferred = false;
        emit finished();
        emit _registration.Completed();
    });
}

int hostBackgroundTask(int argc, char** argv, const std::function<std::unique_ptr<IBackgroundTask>()>& activate) {
    // Every stream brings new threads; with an arena each, their freed memory would pile up.
    mallopt(M_ARENA_MAX, 1);
    const QCoreApplication application(argc, argv);
    try {
        run(activate);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        reportUnhandled(failure);
        return EXIT_FAILURE;
    }
}

} // namespace platform::background
