#pragma once

#include "tests/support/Process.h"

#include <QColor>
#include <QPoint>

// Where things stand on the main page in a window of the size at which it opens.
constexpr QPoint lastStreamButton(288, 234);
constexpr QPoint playButton(44, 284);
constexpr QPoint editButton(382, 284);
constexpr QPoint catalogueTab(180, 350);
constexpr QPoint firstLogo(42, 392);
constexpr QPoint secondRow(200, 470);
constexpr QPoint aboutButton(386, 732);

/// A private X server. Programs started after it open their windows there.
class XServer {
public:
    XServer();
    ~XServer();

    /// Waits for the application's window, puts it in the corner and gives it the keyboard.
    static void focusApplication();
    static void click(QPoint point);
    /// Key names as xdotool has them.
    static void press(const QStringList& keys);
    static void type(const QString& text);
    static QColor colourAt(QPoint point);

private:
    Process _server;
};

/// Ends a program with SIGTERM and returns its exit code.
int terminate(Process& program);
