#pragma once

#include "platform/core/Deferral.h"

#include <QObject>

#include <memory>

namespace platform::background {

class BackgroundTaskRegistration : public QObject {
    Q_OBJECT

signals:
    void Completed();
};

using BackgroundTaskDeferral = Deferral;

/// One run of a background task. It lasts until the task completes the deferral that it took.
class IBackgroundTaskInstance : public QObject {
    Q_OBJECT

public:
    BackgroundTaskRegistration& Task() { return _registration; }
    BackgroundTaskDeferral GetDeferral();

    bool isDeferred() const { return _isDeferred; }

public slots:
    void cancel() { emit Canceled(); }

signals:
    void Canceled();
    void finished();

private:
    BackgroundTaskRegistration _registration;
    bool _isDeferred = false;
};

class IBackgroundTask {
public:
    virtual ~IBackgroundTask() = default;

    virtual void Run(IBackgroundTaskInstance& taskInstance) = 0;
};

/// The whole of a playback program: activates the task, and runs it until it ends. Returns the exit code.
///
/// The task is cancelled on SIGTERM, on Quit from the media controls, when the session bus is lost, and when the
/// application goes while nothing plays or is starting. Every event reaches it on the main thread, and none before
/// `Run` has returned.
int hostBackgroundTask(int argc, char** argv, const std::function<std::unique_ptr<IBackgroundTask>()>& activate);

} // namespace platform::background
