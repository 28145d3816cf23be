#pragma once

#include <QObject>

namespace platform {

/// Keeps the application to one instance for each session bus.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tunevale.Application1")

public:
    /// False when another instance is running; it has then been told of this start.
    bool claim();
    /// Lets the next start have the place while this instance is still clearing up.
    void release();

public slots:
    Q_SCRIPTABLE void Launch() { emit launchedAgain(); }

signals:
    void launchedAgain();
};

} // namespace platform
