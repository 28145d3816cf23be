#include "platform/ui/ApplicationHost.h"

#include "platform/media/foreground/BackgroundMediaPlayer.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Window.h"

#include <QQuickWindow>

namespace platform {

ApplicationHost::ApplicationHost(const Application::Factory& create)
    : _player(std::make_unique<foreground::BackgroundMediaPlayer>()), _application(create()) {
    // Flat pages need no GPU, and without one OpenGL more than doubles both the time to start and the memory.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    _window = std::make_unique<Window>();
    _window->loadApplicationResources();
}

ApplicationHost::~ApplicationHost() {
    reportingFailures([this] { emit _application->Suspending({}); });
    cancelPendingOperations();
    _window->setContent(nullptr);
    // The player's thread may be waiting for the UI thread, which is about to wait for it.
    _window->Dispatcher().close();
    _player.reset();
}

QCoro::Task<> ApplicationHost::launch() {
    co_await _player->synchronise();
    _application->OnLaunched({});
}

} // namespace platform
