#pragma once

#include <QObject>

namespace platform {

/// Repeats a signal that is known only by name, as those of markup are, as one that C++ can connect to.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// The relay belongs to `source`. Throws when that has no such signal.
    static SignalRelay* of(QObject* source, const char* signature);

signals:
    void fired();

private:
    using QObject::QObject;
};

} // namespace platform
