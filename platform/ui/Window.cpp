/*
 * Builds the QML engine and the shell window, and manages what appears in it: pages, flyouts,
 * dialogs and the ways back. Components are kept by path and instantiated from there. An
 * application-wide event filter turns the back keys and the mouse's back button first into closing
 * a popup, then into a request to the navigation or a press of the phone's hardware button.
 * `Current()` depends on the one instance, which must outlive everything that calls it.
 */
#include "platform/ui/Window.h"

#include "platform/core/Package.h"
#include "platform/imaging/BitmapImage.h"
#include "platform/ui/Device.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Markup.h"
#include "platform/ui/SignalRelay.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(PlatformPlugin)

namespace platform {
namespace {

constexpr QSize iconSize(128, 128);

Window* current = nullptr;

QString controlPath(const QString& name) {
    return ":/qml/Platform/" + name + ".qml";
}

// The keypad flag is ignored, other modifiers must match exactly, and auto-repeat is refused, so a
// key held down goes back once.
bool isKey(const QEvent& event, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& press = static_cast<const QKeyEvent&>(event);
    return press.key() == key && (press.modifiers() & ~Qt::KeypadModifier) == modifiers && !press.isAutoRepeat();
}

bool meansBack(const QEvent& event) {
    if (event.type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
    return isKey(event, Qt::Key_Back) || isKey(event, Qt::Key_Escape) || isKey(event, Qt::Key_Left, Qt::AltModifier);
}

} // namespace

Window::Window() : _engine(std::make_unique<QQmlEngine>()) {
    const Package& package = Package::Current();
    _engine->addImportPath("qrc:/qml");
    const QVariantMap properties{{"title", package.DisplayName},
                                 {"navigation", QVariant::fromValue(&_navigation)},
                                 {"statusBar", QVariant::fromValue(&_statusBar)},
                                 {"isPhone", isPhone()}};
    _shell.reset(qobject_cast<QQuickWindow*>(instantiate(component(controlPath("Shell")), properties).release()));
    _shell->setIcon(QPixmap::fromImage(BitmapImage(package.Logo).decode(iconSize)));
    // On the application, because a modal popup filters the window's events before anyone else.
    QCoreApplication::instance()->installEventFilter(this);
    current = this;
}

Window::~Window() {
    // Comes off first, because the deletions carried out below are events too, and the filter
    // reads members that are being torn down.
    QCoreApplication::instance()->removeEventFilter(this);
    _content.reset();
    // Pages and dialogs have to go before the engine that made them, and each may leave more to delete.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _shell.reset();
    current = nullptr;
}

Window& Window::Current() {
    return *current;
}

void Window::setContent(std::unique_ptr<Frame> frame) {
    _content = std::move(frame);
}

void Window::Activate() {
    // Clears only the minimised flag, so a maximised window comes back maximised.
    _shell->setWindowStates(_shell->windowStates() & ~Qt::WindowMinimized);
    _shell->setVisible(true);
    _shell->raise();
    _shell->requestActivate();
}

void Window::Close() {
    _shell->close();
}

void Window::loadApplicationResources() {
    QQmlComponent reference(_engine.get());
    // A singleton is created when first used, and binding a property to `App` is such a use; the
    // object made here is not kept.
    const QString markup = "import QtQml; import %1; QtObject { property QtObject resources: App }";
    reference.setData(markup.arg(Package::Current().MarkupModule).toUtf8(), QUrl("qrc:/"));
    instantiate(reference);
}

std::unique_ptr<LoadedMarkup> Window::loadPage(const QUrl& resource, IComponentConnector& connector) {
    auto* const host = _shell->property("frame").value<QQuickItem*>();
    return std::make_unique<LoadedMarkup>(component(Package::Current().resourcePath(resource)), *host, connector);
}

void Window::showPage(QQuickItem& page) {
    _shell->setProperty("page", QVariant::fromValue(&page));
    page.setVisible(true);
    page.forceActiveFocus();
}

void Window::showFlyout(QQmlComponent& markup, QObject& target) {
    auto flyout = instantiate(markup, {{"target", QVariant::fromValue(&target)}}, markup.creationContext());
    // As the target's child the menu inherits its data context, and goes when it goes.
    _flyout = flyout.release();
    _flyout->setParent(&target);
    connect(SignalRelay::of(_flyout, "closed()"), &SignalRelay::fired, _flyout, &QObject::deleteLater);
    QMetaObject::invokeMethod(_flyout, "open");
}

QCoro::Task<QVariant> Window::showDialog(QString name, QVariantMap properties) {
    // A loop, since several callers may wait for the same signal: the first to resume sets
    // `_dialog`, and the others have to wait again.
    while (_dialog)
        co_await signalled(this, &Window::dialogClosed);

    dismissPopup();
    properties["parent"] = QVariant::fromValue(_shell->contentItem());
    const LaterPtr<QObject> dialog(instantiate(component(controlPath(name)), properties).release());
    const SignalRelay* const closed = SignalRelay::of(dialog.get(), "closed()");
    _dialog = dialog.get();
    QMetaObject::invokeMethod(_dialog, "open");
    co_await signalled(closed, &SignalRelay::fired);

    // Cleared before the signal, because a waiting call may resume inside the emit and tests
    // `_dialog`. The local pointer still holds the dialog, so its answer can be read afterwards.
    _dialog.clear();
    emit dialogClosed();
    co_return dialog->property("answer");
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the events of every object in the application; the same press passed on to
    // an item must not count twice.
    if (watched != _shell.get())
        return false;
    if (_gestures.holdsBack(*event))
        return true;
    if (!meansBack(*event))
        return false;
    if (dismissPopup())
        return true;

    // Only on a phone does `Key_Back` go to the hardware handlers first. If no branch applies, the
    // event passes on, so Escape can still reach the focused item.
    if (isPhone() && isKey(*event, Qt::Key_Back))
        pressHardwareBack();
    else if (_navigation.isBackButtonVisible())
        _navigation.requestBack();
    else
        return false;
    return true;
}

bool Window::dismissPopup() {
    const auto dismiss = [](QObject* popup) {
        return popup && popup->property("visible").toBool() && QMetaObject::invokeMethod(popup, "close");
    };
    // A menu may lie over a dialog.
    return dismiss(_flyout) || dismiss(_dialog);
}

void Window::pressHardwareBack() {
    BackPressedEventArgs e;
    emit _hardwareButtons.BackPressed(&e);
    // A handler may have ended the application.
    if (!e.Handled && _shell->isVisible())
        _navigation.requestBack();
}

// The path `:/qml/Platform/Shell.qml` becomes `qrc:/qml/Platform/Shell.qml`. The reference stays
// valid while the window lives, as entries are not removed.
QQmlComponent& Window::component(const QString& path) {
    auto& known = _components[path];
    if (!known)
        known = std::make_unique<QQmlComponent>(_engine.get(), QUrl("qrc" + path));
    return *known;
}

} // namespace platform
