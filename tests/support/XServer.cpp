/*
 * Runs a virtual X server for programs under test, sends them input with xdotool, and reads
 * colours straight from the server's screen file. The constructor sets the environment, so only
 * programs started afterwards use this display.
 */
#include "tests/support/XServer.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QFile>

namespace {

// The size given to the server and the pixel arithmetic in colourAt both rest on these two
// numbers.
constexpr int width = 1024;
constexpr int height = 800;

} // namespace

XServer::XServer()
    : _server("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height), "-fbdir",
                       sandbox::path(""), "-noreset", "-nolisten", "tcp"}) {
    // The server picks a free display and prints its number once it is ready, so the line is both
    // the signal and the name: 5 becomes ":5".
    waitFor("the X server", [this] { return _server.canReadLine(); });
    qputenv("DISPLAY", ':' + _server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// Killed, it would leave its socket behind.
XServer::~XServer() {
    _server.terminate();
    _server.waitForFinished();
}

void XServer::focusApplication() {
    waitFor("the application's window", [] {
        Process search("xdotool", {"search", "--onlyvisible", "--class", "tunevale", "windowmove", "0", "0",
                                   "windowfocus", "--sync"});
        // The search fails while no window is visible, and the wait then runs it again.
        return search.waitForExitCode() == 0;
    });
}

void XServer::click(QPoint point) {
    outputOf("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void XServer::press(const QStringList& keys) {
    outputOf("xdotool", QStringList{"key", "--delay", "2"} + keys);
}

void XServer::type(const QString& text) {
    outputOf("xdotool", {"type", text});
}

// The server keeps its screen in a file that ends with the pixels.
QColor XServer::colourAt(QPoint point) {
    QFile screen(sandbox::path("Xvfb_screen0"));
    QRgb pixel = 0;
    // Counts back from the end, past a header of whatever length: the last pixel, (1023, 799), is
    // 4 bytes from the end, and (0, 799) is 4096. A failed read leaves black.
    const qint64 fromEnd = qint64{sizeof pixel} * ((height - point.y()) * width - point.x());
    if (screen.open(QIODevice::ReadOnly) && screen.seek(screen.size() - fromEnd))
        screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return QColor::fromRgb(pixel);
}

int terminate(Process& program) {
    program.terminate();
    return program.waitForExitCode();
}
