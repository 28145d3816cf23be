#pragma once

#include "platform/core/Async.h"
#include "platform/core/Errors.h"
#include "platform/ui/CoreDispatcher.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace platform {

class Frame;
class IComponentConnector;
class LoadedMarkup;

struct NavigationEventArgs {
    QString Parameter;
};

/// One visit to a page. The frame constructs a new one at every navigation. A page that was left hears of no more
/// events, and is freed once its running handlers have ended.
class Page : public QObject, public std::enable_shared_from_this<Page> {
    Q_OBJECT

public:
    Page();
    ~Page() override;

signals:
    void SizeChanged();

protected:
    virtual void OnNavigatedTo(const NavigationEventArgs&) {}

    /// The frame that shows, or showed, this page.
    platform::Frame& Frame() const { return *_frame; }
    /// From any thread.
    static CoreDispatcher& Dispatcher();
    QObject* DataContext() const;
    bool isOnScreen() const { return _presence->page() != nullptr; }

    /// Lets an operation of this page run on without waiting for it.
    void start(QCoro::Task<> operation) { detach(std::move(operation), shared_from_this()); }

    /// Wraps a member function for subscribing it to an event, on any thread. The function takes the event's arguments
    /// or none, and may be a coroutine. It is called only while the page is on screen, the page outlives it, and what
    /// it throws is reported.
    template <class Derived, class Result, class... Parameters>
    auto handler(Result (Derived::*method)(Parameters...)) {
        return [presence = _presence, method]<class... Arguments>(Arguments&&... arguments) {
            const auto page = std::static_pointer_cast<Derived>(presence->page());
            if (!page)
                return;
            const auto call = [&] {
                if constexpr (sizeof...(Parameters) == 0)
                    return (*page.*method)();
                else
                    return (*page.*method)(std::forward<Arguments>(arguments)...);
            };
            if constexpr (std::is_void_v<Result>)
                reportingFailures(call);
            else
                reportingFailures([&] { detach(call(), page); });
        };
    }

    /// Subscribes a member function to a signal, under the rules of `handler`. It runs on the thread that emits.
    template <class Sender, class Base, class... Arguments, class Method>
    void subscribe(const Sender& sender, void (Base::*signal)(Arguments...), Method method) {
        connect(
            &sender, signal, this, [call = handler(method)](Arguments... arguments) { call(arguments...); },
            Qt::DirectConnection);
    }

private:
    friend class Application;
    friend class platform::Frame;

    /// Whether the page is on screen, in a form that other threads can ask after the page is gone.
    class Presence {
    public:
        std::shared_ptr<Page> page() const;
        void set(std::weak_ptr<Page> page);

    private:
        mutable std::mutex _mutex;
        std::weak_ptr<Page> _page;
    };

    void load(const QUrl& resource, IComponentConnector& connector);
    void enter(platform::Frame& frame);
    void leave();

    const std::shared_ptr<Presence> _presence = std::make_shared<Presence>();
    std::unique_ptr<LoadedMarkup> _markup;
    platform::Frame* _frame = nullptr;
};

} // namespace platform
