#pragma once

#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

/// The application's window as a user meets it: controls are found by their accessible names, and worked with real
/// input events.
class Screen {
public:
    enum class Pointer { Mouse, Finger };

    QQuickWindow& window() const;
    void resize(QSize size) const;

    /// Every control or text that can be seen, in the order of the markup.
    std::vector<QQuickItem*> items(QAccessible::Role role = QAccessible::NoRole) const;
    QStringList names(QAccessible::Role role) const;
    /// Null when no such item is shown. A control goes before a text of the same name.
    QQuickItem* find(const QString& name, QAccessible::Role role = QAccessible::NoRole) const;
    bool shows(const QString& name) const { return find(name) != nullptr; }
    /// Waits for the item.
    QQuickItem& get(const QString& name, QAccessible::Role role = QAccessible::NoRole) const;
    QStringList rows() const { return names(QAccessible::ListItem); }
    QString focusedName() const;
    bool isWhollyInView(const QQuickItem& item) const;

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    void click(QQuickItem& item, Qt::MouseButton button = Qt::LeftButton) const;
    void click(QPoint point, Qt::MouseButton button) const;
    /// Clicks or taps the points so quickly that two in one place count as a double click, however long `between`
    /// takes.
    void tapQuickly(Pointer pointer, const QList<QPoint>& points, const std::function<void()>& between = {}) const;
    void doubleTap(Pointer pointer, QQuickItem& item, const std::function<void()>& between = {}) const;
    void clickRow(const QString& title) const;
    void openTab(const QString& header) const;
    /// Opens a row's menu with the right button and picks an entry.
    void pickFromMenu(const QString& title, const QString& entry) const;
    /// Touches the item, and lifts the finger when `lift` says so.
    void touch(QQuickItem& item, const std::function<bool()>& lift) const;
    void turnWheel(QQuickItem& item) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    /// Keeps a key down until it has repeated a few times.
    void hold(Qt::Key key) const;
    /// Replaces the text of a box.
    void type(const QString& name, const QString& text) const;
    QString textOf(const QString& name) const;

    /// Empty when no message is open.
    QString message() const;
    /// Waits for a message, closes it, and returns its text.
    QString takeMessage() const;

    QColor colourAt(QPoint point) const;
    QColor colourOf(const QQuickItem& item) const;
    /// The pictures inside an item that can be seen.
    std::vector<QQuickItem*> picturesIn(QQuickItem& item) const;
    /// Lets the window lay itself out, and then gives the middle of the item.
    QPoint aimAt(QQuickItem& item) const;
};
