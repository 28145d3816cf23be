#pragma once

#include <QCoroTask>
#include <QObject>

#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace platform {

enum class CoreDispatcherPriority { Normal };

class CoreDispatcher;

/// An action in the dispatcher's queue. Both ways of waiting for it throw what it threw, and `OperationCanceled` when
/// the window was closed before its turn.
class DispatchedAction {
public:
    DispatchedAction(const CoreDispatcher& dispatcher, std::shared_future<void> outcome)
        : _dispatcher(dispatcher), _outcome(std::move(outcome)) {}

    /// Blocks; for any thread but the UI thread.
    void Wait() const { _outcome.get(); }
    /// For the UI thread.
    QCoro::Task<> Completed() const;

private:
    const CoreDispatcher& _dispatcher;
    std::shared_future<void> _outcome;
};

/// Runs actions on the UI thread, in the order in which they were handed in from any thread.
class CoreDispatcher : public QObject {
    Q_OBJECT

public:
    DispatchedAction RunAsync(CoreDispatcherPriority priority, std::function<void()> action);

    /// Releases everyone who waits, now or later, without running their actions.
    void close();

signals:
    void ranAction();

private:
    struct Entry {
        std::function<void()> action;
        std::promise<void> outcome;
    };

    void runNext();

    std::mutex _mutex;
    std::deque<Entry> _queue;
    bool _isClosed = false;
};

} // namespace platform
