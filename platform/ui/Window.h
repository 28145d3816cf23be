#pragma once

#include "platform/ui/CoreDispatcher.h"
#include "platform/ui/GestureGuard.h"
#include "platform/ui/Navigation.h"

#include <QPointer>
#include <QVariantMap>

#include <map>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace platform {

class Frame;
class IComponentConnector;
class LoadedMarkup;

/// The application's one window.
class Window : public QObject {
    Q_OBJECT

public:
    Window();
    ~Window() override;

    static Window& Current();

    Frame* Content() const { return _content.get(); }
    void setContent(std::unique_ptr<Frame> frame);
    /// Shows the window and brings it to the front.
    void Activate();
    void Close();
    CoreDispatcher& Dispatcher() { return _dispatcher; }

    // The rest serves the other classes of the platform.

    QQuickWindow& shell() const { return *_shell; }
    SystemNavigationManager& navigation() { return _navigation; }
    HardwareButtons& hardwareButtons() { return _hardwareButtons; }
    StatusBar& statusBar() { return _statusBar; }

    /// Creates the singleton `App` of the package's markup, which holds the application's resources.
    void loadApplicationResources();
    std::unique_ptr<LoadedMarkup> loadPage(const QUrl& resource, IComponentConnector& connector);
    void showPage(QQuickItem& page);
    void showFlyout(QQmlComponent& markup, QObject& target);
    /// Shows one of the platform's dialogs when no other is open, and ends with its `answer` once it is closed.
    QCoro::Task<QVariant> showDialog(QString name, QVariantMap properties);

signals:
    void dialogClosed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool dismissPopup();
    void pressHardwareBack();
    QQmlComponent& component(const QString& path);

    CoreDispatcher _dispatcher;
    SystemNavigationManager _navigation;
    HardwareButtons _hardwareButtons;
    StatusBar _statusBar;
    GestureGuard _gestures;
    std::unique_ptr<QQmlEngine> _engine;
    /// Kept, so that a page's markup is read only for its first visit.
    std::map<QString, std::unique_ptr<QQmlComponent>> _components;
    std::unique_ptr<QQuickWindow> _shell;
    std::unique_ptr<Frame> _content;
    QPointer<QObject> _flyout;
    QPointer<QObject> _dialog;
};

} // namespace platform
