/*
 * Carries a signal into the event loop through an eventfd, since a handler may do little more than
 * write to a descriptor.
 */
#include "platform/core/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {
namespace {

// A signal handler takes no argument of ours.
volatile std::sig_atomic_t wakeUp = -1;

void onSignal(int) {
    eventfd_write(wakeUp, 1);
}

void install(void (*handler)(int)) {
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, handler);
}

} // namespace

TerminationSignals::TerminationSignals()
    : _notifier(new QSocketNotifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read, this)) {
    wakeUp = static_cast<int>(_notifier->socket());
    connect(_notifier, &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        // Resets the counter; otherwise the notifier would keep firing. Signals that came before
        // this read merge into one `received`.
        eventfd_read(wakeUp, &count);
        emit received();
    });
    install(onSignal);
}

TerminationSignals::~TerminationSignals() {
    // The handlers go first, so that none writes to a closed descriptor.
    install(SIG_DFL);
    _notifier->setEnabled(false);
    close(wakeUp);
}

} // namespace platform
