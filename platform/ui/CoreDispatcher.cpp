/*
 * Passes actions from other threads to the thread that the dispatcher lives in. `RunAsync` stores
 * each with a promise and posts one `runNext` for it; either `runNext` or `close` settles that
 * promise. The mutex guards the queue and the closed flag.
 */
#include "platform/ui/CoreDispatcher.h"

#include "platform/core/Async.h"
#include "platform/core/Errors.h"

namespace platform {

QCoro::Task<> DispatchedAction::Completed() const {
    // The signal may have announced some other action, so the outcome is checked again after each
    // one.
    while (_outcome.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
        co_await signalled(&_dispatcher, &CoreDispatcher::ranAction);
    _outcome.get();
}

DispatchedAction CoreDispatcher::RunAsync(CoreDispatcherPriority, std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    if (_isClosed)
        throw OperationCanceled();
    Entry& entry = _queue.emplace_back(Entry{std::move(action), {}});
    QMetaObject::invokeMethod(this, &CoreDispatcher::runNext, Qt::QueuedConnection);
    return {*this, entry.outcome.get_future()};
}

void CoreDispatcher::close() {
    const std::scoped_lock lock(_mutex);
    _isClosed = true;
    for (Entry& entry : std::exchange(_queue, {}))
        entry.outcome.set_exception(std::make_exception_ptr(OperationCanceled()));
}

void CoreDispatcher::runNext() {
    std::unique_lock lock(_mutex);
    // `close` may have emptied the queue after this call was posted.
    if (_queue.empty())
        return;
    Entry entry = std::move(_queue.front());
    _queue.pop_front();
    // Unlocked before the action runs, since the action may itself call `RunAsync`, which takes
    // the same mutex.
    lock.unlock();

    try {
        entry.action();
        entry.outcome.set_value();
    } catch (...) {
        entry.outcome.set_exception(std::current_exception());
    }
    emit ranAction();
}

} // namespace platform
