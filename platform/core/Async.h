#pragma once

#include <QCoroTask>
#include <QObject>

#include <memory>

namespace platform {

namespace detail {

/// A suspended coroutine that is woken by `resume`, or by `cancelPendingOperations`.
class Suspension : public QObject {
public:
    /// Apart from the suspension, because GCC 12 copies what is awaited.
    struct Awaiter {
        Suspension* suspension;

        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept { suspension->_coroutine = coroutine; }
        void await_resume() const;
    };

    Suspension();
    ~Suspension() override;

    void resume();

private:
    std::coroutine_handle<> _coroutine;
};

} // namespace detail

/// Waits on the UI thread for the next emission of a signal. Every wait of the platform layer comes down to this one,
/// so that none outlives the objects that its coroutine uses: it throws `OperationCanceled` when the program leaves.
template <class Sender, class Signal>
QCoro::Task<> signalled(const Sender* sender, Signal signal) {
    detail::Suspension suspension;
    QObject::connect(sender, signal, &suspension, &detail::Suspension::resume);
    detail::Suspension::Awaiter awaiter{&suspension};
    co_await awaiter;
}

/// Unwinds every coroutine that waits in `signalled`, and any that tries to from now on.
void cancelPendingOperations();

/// Lets a task run on with nobody waiting for it. Its failure is reported, and `owner` lives until it has ended.
void detach(QCoro::Task<> task, std::shared_ptr<void> owner = {});

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

/// Owns an object that may be released from inside one of its own signals.
template <class T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

} // namespace platform
