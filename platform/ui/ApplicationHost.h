#pragma once

#include "platform/ui/Application.h"

#include <QCoroTask>

namespace platform {

class Window;

namespace foreground {
class BackgroundMediaPlayer;
}

/// An application with everything that the platform keeps around it, set up and taken down in the right order.
/// It needs a `QGuiApplication`, and a process can have only one in its life.
class ApplicationHost {
public:
    explicit ApplicationHost(const Application::Factory& create);
    ~ApplicationHost();

    /// Raises `OnLaunched`, once the application can rely on the player's state.
    QCoro::Task<> launch();

private:
    std::unique_ptr<foreground::BackgroundMediaPlayer> _player;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Window> _window;
};

} // namespace platform
