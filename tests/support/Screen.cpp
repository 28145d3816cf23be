/*
 * Finds items in the application's window through their accessibility data and works them with
 * synthesized Qt events. Each lookup walks the visible item tree afresh: find answers at once,
 * while get waits for the item to appear. Actions on an item pass through aimAt, which renders a
 * frame so that the layout is settled before a position is computed, and then send events to the
 * window at that position. The class keeps no state of its own, so a returned item is only good
 * until the interface changes.
 */
#include "tests/support/Screen.h"

#include "platform/ui/Picture.h"
#include "platform/ui/Window.h"
#include "tests/support/Wait.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

// Parents come before their children, and a hidden item cuts off its whole subtree. Visibility
// here is Qt's flag: an item that is transparent or scrolled out of sight still counts.
void collectVisible(QQuickItem& item, std::vector<QQuickItem*>& found) {
    if (!item.isVisible())
        return;
    found.push_back(&item);
    for (QQuickItem* const child : item.childItems())
        collectVisible(*child, found);
}

// The root itself is a candidate. The filter is applied after the walk, so the children of an
// unwanted item are still considered.
std::vector<QQuickItem*> visibleIn(QQuickItem& root, const std::function<bool(QQuickItem*)>& isWanted) {
    std::vector<QQuickItem*> found;
    collectVisible(root, found);
    std::erase_if(found, std::not_fn(isWanted));
    return found;
}

// A null item gives an empty name, which is how focusedName answers when nothing has the focus.
QString nameOf(QQuickItem* item) {
    const QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// NoRole also stands for an item without an accessible interface, which lets items() drop both
// kinds with one comparison.
QAccessible::Role roleOf(QQuickItem* item) {
    const QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// Gives window coordinates, rounded: an item at (10, 20) of size 41x20 has its centre at (30.5,
// 30) and yields (31, 30).
QPoint middleOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

// One device serves the whole process, so that a press and its release come from the same touch
// screen and Qt can pair them.
QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// A synthesized event carries only the text it is given, so a space has to be supplied for a text
// box to receive one.
QString textOfKey(Qt::Key key) {
    return key == Qt::Key_Space ? " " : QString();
}

} // namespace

QQuickWindow& Screen::window() const {
    return platform::Window::Current().shell();
}

// A window system may apply a new size later, hence the wait. The grab then renders a frame, which
// lays the items out for the new size.
void Screen::resize(QSize size) const {
    window().resize(size);
    waitFor("the new size", [&] { return window().contentItem()->size() == size; });
    window().grabWindow();
}

std::vector<QQuickItem*> Screen::items(QAccessible::Role role) const {
    return visibleIn(*window().contentItem(), [role](QQuickItem* item) {
        // As a filter, NoRole means any item that has some role.
        return role == QAccessible::NoRole ? roleOf(item) != QAccessible::NoRole : roleOf(item) == role;
    });
}

QStringList Screen::names(QAccessible::Role role) const {
    QStringList all;
    for (QQuickItem* const item : items(role))
        all << nameOf(item);
    return all;
}

// A control ends the search at once, while a text is only remembered in case no control follows.
// With a label and then a button of one name the button is returned; with two labels, the second.
QQuickItem* Screen::find(const QString& name, QAccessible::Role role) const {
    QQuickItem* text = nullptr;
    for (QQuickItem* const item : items(role)) {
        if (nameOf(item) != name)
            continue;
        if (roleOf(item) != QAccessible::StaticText)
            return item;
        text = item;
    }
    return text;
}

// Throws when the item never appears. No events run between the successful check and the second
// lookup, so that lookup cannot come back null.
QQuickItem& Screen::get(const QString& name, QAccessible::Role role) const {
    waitFor('"' + name + '"', [&] { return find(name, role) != nullptr; });
    return *find(name, role);
}

QString Screen::focusedName() const {
    return nameOf(window().activeFocusItem());
}

bool Screen::isWhollyInView(const QQuickItem& item) const {
    const auto inScene = [](const QQuickItem& any) { return any.mapRectToScene(any.boundingRect()); };
    for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        // Only ancestors that clip, and the root, limit what is seen; an item may stick out of any
        // other ancestor. Touching an edge from inside still counts as in view.
        if ((around->clip() || !around->parentItem()) && !inScene(*around).contains(inScene(item)))
            return false;
    }
    return true;
}

// The point goes stale as soon as the layout changes, so it should be used before more events run.
QPoint Screen::aimAt(QQuickItem& item) const {
    window().grabWindow();
    return middleOf(item);
}

void Screen::click(const QString& name, Qt::MouseButton button) const {
    click(get(name), button);
}

void Screen::click(QQuickItem& item, Qt::MouseButton button) const {
    click(aimAt(item), button);
}

void Screen::click(QPoint point, Qt::MouseButton button) const {
    QTest::mouseClick(&window(), button, {}, point);
    processEvents();
}

void Screen::tapQuickly(Pointer pointer, const QList<QPoint>& points, const std::function<void()>& between) const {
    // A key parts these presses from earlier ones.
    press(Qt::Key_Shift);
    QStyleHints& hints = *QGuiApplication::styleHints();
    const int usualInterval = hints.mouseDoubleClickInterval();
    for (const QPoint& point : points) {
        // Compares addresses, not coordinates, so a second tap on the very same place is still
        // recognised as a later one.
        if (&point != &points.front()) {
            // QTest spaces its clicks out in time so that they do not pair. With the largest
            // interval they do, whatever time `between` and the rendering take.
            hints.setMouseDoubleClickInterval(std::numeric_limits<int>::max());
            if (between)
                between();
        }
        window().grabWindow();
        if (pointer == Pointer::Mouse) {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
        } else {
            // Each touch sequence is sent when its temporary is destroyed at the end of the
            // statement, so press and release arrive as two events.
            QTest::touchEvent(&window(), touchScreen()).press(0, point);
            QTest::touchEvent(&window(), touchScreen()).release(0, point);
        }
        processEvents();
    }
    // The hints belong to the whole process, so later clicks would pair up if the interval stayed
    // wide.
    hints.setMouseDoubleClickInterval(usualInterval);
}

void Screen::doubleTap(Pointer pointer, QQuickItem& item, const std::function<void()>& between) const {
    const QPoint point = aimAt(item);
    // The second tap lands a little off, as a hand's would: a finger at (100, 50) comes down next
    // at (109, 56). The item has to be large enough to hold both points.
    const QPoint slip = pointer == Pointer::Mouse ? QPoint(1, 1) : QPoint(9, 6);
    tapQuickly(pointer, {point, point + slip}, between);
}

void Screen::clickRow(const QString& title) const {
    click(get(title, QAccessible::ListItem));
}

void Screen::openTab(const QString& header) const {
    click(get(header, QAccessible::PageTab));
}

void Screen::pickFromMenu(const QString& title, const QString& entry) const {
    // Asking for a list item keeps a button or label with the same title from being clicked. The
    // next click waits for the menu's entry to appear.
    click(get(title, QAccessible::ListItem), Qt::RightButton);
    click(entry);
}

// The point is fixed before the press, so the finger lifts at the same place even if the item
// moves meanwhile. The event loop runs while the finger is down.
void Screen::touch(QQuickItem& item, const std::function<bool()>& lift) const {
    const QPoint point = aimAt(item);
    QTest::touchEvent(&window(), touchScreen()).press(0, point);
    waitFor("the moment to lift the finger", lift);
    QTest::touchEvent(&window(), touchScreen()).release(0, point);
    processEvents();
}

// Sends one notch of -120 and returns without running the event loop, so a caller has to wait for
// whatever the notch sets off.
void Screen::turnWheel(QQuickItem& item) const {
    const QPoint point = aimAt(item);
    QWheelEvent notch(point, window().mapToGlobal(point), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    notch.setTimestamp(QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval);
    QCoreApplication::sendEvent(&window(), &notch);
}

void Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::sendKeyEvent(QTest::Click, &window(), key, textOfKey(key), modifiers);
    processEvents();
}

void Screen::hold(Qt::Key key) const {
    quint64 time = 1;
    const auto send = [&](bool isPress, bool isRepeat) {
        QKeyEvent event(isPress ? QEvent::KeyPress : QEvent::KeyRelease, key, {}, textOfKey(key), isRepeat);
        // Time moves only on a release, so each repeat's release and press share an instant: the
        // first press is at 1, the repeats at 41, 81, 121, 161 and 201, and the last release at
        // 241.
        event.setTimestamp(isPress ? time : time += 40);
        QCoreApplication::sendEvent(&window(), &event);
        processEvents();
    };
    send(true, false);
    // As on X11, where a repeat is a release and a press of one instant, and Qt now and then fails to mark it.
    for (const bool isMarked : {true, true, false, true, true}) {
        send(false, isMarked);
        send(true, isMarked);
    }
    send(false, false);
}

void Screen::type(const QString& name, const QString& text) const {
    get(name, QAccessible::EditableText).forceActiveFocus();
    // Selecting and deleting the old text first means that an empty `text` simply clears the box.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    // Characters travel as the text of an unknown key, so Cyrillic letters need no keyboard
    // layout.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, letter, {});
}

QString Screen::textOf(const QString& name) const {
    return get(name, QAccessible::EditableText).property("text").toString();
}

QString Screen::message() const {
    // The dialog's text is not known beforehand, so it is found by object name and not by
    // accessible name.
    const auto texts = visibleIn(*window().contentItem(),
                                 [](const QQuickItem* item) { return item->objectName() == "dialogMessage"; });
    return texts.empty() ? QString() : nameOf(texts.front());
}

QString Screen::takeMessage() const {
    waitFor("a message", [this] { return !message().isEmpty(); });
    // The text has to be read before the click, which takes the dialog away.
    QString text = message();
    EXPECT_TRUE(shows("Тюнвейл"));
    click("Закрыть");
    return text;
}

QColor Screen::colourAt(QPoint point) const {
    return window().grabWindow().pixelColor(point);
}

QColor Screen::colourOf(const QQuickItem& item) const {
    // The grab comes first because it settles the layout; a middle computed before it could belong
    // to the item's old place.
    const QImage picture = window().grabWindow();
    return picture.pixelColor(middleOf(item));
}

std::vector<QQuickItem*> Screen::picturesIn(QQuickItem& item) const {
    return visibleIn(item, [](QQuickItem* inner) { return qobject_cast<platform::Picture*>(inner) != nullptr; });
}
