/*
 * Keeps a list of the suspended waits, so that leaving the program can wake each one with an
 * exception.
 */
#include "platform/core/Async.h"

#include "platform/core/Errors.h"

#include <vector>

namespace platform {
namespace {

struct PendingOperations {
    std::vector<detail::Suspension*> waiting;
    // Never reset: once set, later waits throw at once.
    bool canceled = false;
};

PendingOperations& pending() {
    static PendingOperations operations;
    return operations;
}

// The coroutine's frame holds `owner` until the task has ended.
QCoro::Task<> runToEnd(QCoro::Task<> task, [[maybe_unused]] std::shared_ptr<void> owner) {
    try {
        co_await task;
    } catch (const std::exception& failure) {
        reportUnhandled(failure);
    }
}

} // namespace

namespace detail {

Suspension::Suspension() {
    pending().waiting.push_back(this);
}

Suspension::~Suspension() {
    std::erase(pending().waiting, this);
}

void Suspension::resume() {
    // Leaves the list and clears the handle before resuming, because the coroutine may destroy
    // this object and a second signal must not resume it again.
    std::erase(pending().waiting, this);
    if (const auto coroutine = std::exchange(_coroutine, nullptr))
        coroutine.resume();
}

bool Suspension::Awaiter::await_ready() const noexcept {
    return pending().canceled;
}

void Suspension::Awaiter::await_resume() const {
    if (pending().canceled)
        throw OperationCanceled();
}

} // namespace detail

void cancelPendingOperations() {
    pending().canceled = true;
    // Reads the list afresh each time, since a resumed coroutine can change it.
    while (!pending().waiting.empty())
        pending().waiting.back()->resume();
}

void detach(QCoro::Task<> task, std::shared_ptr<void> owner) {
    runToEnd(std::move(task), std::move(owner));
}

} // namespace platform
