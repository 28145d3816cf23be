/*
 * Lets tests wait for a condition while Qt's event loop keeps running, and prints Qt strings
 * readably in failures.
 */
#include "tests/support/Wait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// A real loop, unlike QCoreApplication::processEvents, also deletes what is to be deleted later.
void runLoop(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // running any events, and one that comes true during the last turn still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        runLoop(2ms);
    }
    return true;
}

void waitFor(const QString& what, const std::function<bool()>& condition) {
    if (!waitUntil(condition))
        throw std::logic_error("waited in vain for " + what.toStdString());
}

void processEvents() {
    runLoop(1ms);
}

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.left(2000).toStdString() << '"';
}

// Only the first 60 bytes are shown, percent-encoded so that binary data stays printable.
void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << bytes.size() << " bytes: " << bytes.left(60).toPercentEncoding(" ").toStdString();
}
