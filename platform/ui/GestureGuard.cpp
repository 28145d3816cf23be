/*
 * Filters a window's input so that the tail of a gesture does not reach the controls. A press is
 * held back when it repeats the one before it and the gesture has already acted. That is learned
 * at the release, from the control that holds the grab, or at once for the right and back buttons.
 * Keys take a separate path, judged by repetition and by which key it is.
 */
#include "platform/ui/GestureGuard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickItem>
#include <QStyleHints>

namespace platform {
namespace {

// Qt's own distances are too tight for a hurried hand.
constexpr double mouseSlip = 10;
constexpr double fingerSlip = 24;

bool isTyping() {
    const auto* const focused = qobject_cast<QQuickItem*>(QGuiApplication::focusObject());
    return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

// A held space still types spaces in a text field, while repeats of Return are held back even
// there.
bool activates(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !isTyping());
}

// Rows, tabs and menu entries are buttons too.
bool actsOnce(const QObject* control) {
    return control && control->inherits("QQuickAbstractButton") && !control->property("takesEveryPress").toBool();
}

} // namespace

bool GestureGuard::holdsBack(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKey(static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        onPress({mouse.position(), mouse.timestamp(), mouse.button()});
        return _isHolding;
    }
    case QEvent::TouchBegin: {
        const auto& touch = static_cast<const QTouchEvent&>(event);
        onPress({touch.points().front().position(), touch.timestamp(), Qt::NoButton});
        return _isHolding;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return _isHolding;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return onRelease(static_cast<const QPointerEvent&>(event));
    case QEvent::TouchCancel:
        _isHolding = false;
        return false;
    default:
        return false;
    }
}

bool GestureGuard::Press::repeats(const Press& earlier) const {
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A finger's press has no button, so a tap and a click never repeat each other. Two taps 20
    // apart can match, two clicks 20 apart cannot.
    return button == earlier.button && time - earlier.time <= interval &&
           QLineF(earlier.position, position).length() <= (button == Qt::NoButton ? fingerSlip : mouseSlip);
}

bool GestureGuard::onKey(const QKeyEvent& key) {
    const std::pair<int, quint64> stroke(key.key(), key.timestamp());
    bool isRepeat = key.isAutoRepeat();
    if (key.type() == QEvent::KeyPress) {
        // On X11 a repeat is a release and a press of one instant, and Qt now and then fails to mark it.
        isRepeat = isRepeat || (key.timestamp() != 0 && stroke == _lastKeyRelease);
        // A click after a key press starts a new gesture.
        _lastPress.reset();
    } else {
        _lastKeyRelease = stroke;
    }
    return isRepeat && activates(key.key());
}

void GestureGuard::onPress(const Press& press) {
    // In a triple click on a button the first release sets `_hasActed`, so the second press is
    // held, which keeps the flag set for the third. Each press is measured from the previous one,
    // held or not.
    _isHolding = _hasActed && _lastPress && press.repeats(*_lastPress);
    _hasActed = _isHolding || press.button == Qt::RightButton || press.button == Qt::BackButton;
    _lastPress = press;
}

// A press that became a drag has been taken over by what scrolls.
bool GestureGuard::onRelease(const QPointerEvent& release) {
    _hasActed = _hasActed || actsOnce(release.exclusiveGrabber(release.points().front()));
    return std::exchange(_isHolding, false);
}

} // namespace platform
