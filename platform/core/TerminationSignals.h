#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

/// Turns SIGTERM and SIGINT into an event of the loop, so that a program leaves in good order. One at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void received();

private:
    QSocketNotifier* _notifier;
};

} // namespace platform
