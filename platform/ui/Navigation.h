#pragma once

#include "platform/ui/Visibility.h"

#include <QColor>
#include <QObject>

/// What stands around the frame: the ways back, and the phone's status bar. The window owns one of each.
namespace platform {

struct BackRequestedEventArgs {
    bool Handled = false;
};

using BackPressedEventArgs = BackRequestedEventArgs;

/// The window's back button, and the keys and the mouse button that stand for it while it is visible.
class SystemNavigationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isBackButtonVisible READ isBackButtonVisible NOTIFY backButtonChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The window owns it")

public:
    static SystemNavigationManager& GetForCurrentView();

    void setAppViewBackButtonVisibility(Visibility visibility);
    bool isBackButtonVisible() const { return _isBackButtonVisible; }

    Q_INVOKABLE void requestBack();

signals:
    void BackRequested(platform::BackRequestedEventArgs* e);
    void backButtonChanged();

private:
    bool _isBackButtonVisible = false;
};

/// A phone's Back key. A press that nobody handles becomes a back request.
class HardwareButtons : public QObject {
    Q_OBJECT

public:
    static HardwareButtons& Current();

signals:
    void BackPressed(platform::BackPressedEventArgs* e);
};

/// The strip at the top of the window on a phone.
class StatusBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor MEMBER _backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor foregroundColor MEMBER _foregroundColor NOTIFY changed)
    Q_PROPERTY(double backgroundOpacity MEMBER _backgroundOpacity NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("The window owns it")

public:
    /// Throws on a device that has none.
    static StatusBar& GetForCurrentView();

    void setBackgroundColor(const QColor& colour);
    void setForegroundColor(const QColor& colour);
    void setBackgroundOpacity(double opacity);

signals:
    void changed();

private:
    QColor _backgroundColor = Qt::transparent;
    QColor _foregroundColor = Qt::gray;
    double _backgroundOpacity = 0;
};

} // namespace platform
