/*
 * Takes a page through one visit: `load` builds the markup, `enter` publishes the page and shows
 * it, `leave` withdraws it. `Presence` hands handlers on any thread a shared pointer, which keeps
 * the page alive during the call, or null outside the visit.
 */
#include "platform/ui/Page.h"

#include "platform/ui/Markup.h"
#include "platform/ui/Window.h"

#include <QQuickItem>

namespace platform {

std::shared_ptr<Page> Page::Presence::page() const {
    const std::scoped_lock lock(_mutex);
    return _page.lock();
}

void Page::Presence::set(std::weak_ptr<Page> page) {
    const std::scoped_lock lock(_mutex);
    _page = std::move(page);
}

Page::Page() = default;
Page::~Page() = default;

CoreDispatcher& Page::Dispatcher() {
    return Window::Current().Dispatcher();
}

QObject* Page::DataContext() const {
    return _markup ? _markup->root().property("dataContext").value<QObject*>() : nullptr;
}

void Page::load(const QUrl& resource, IComponentConnector& connector) {
    _markup = Window::Current().loadPage(resource, connector);
    connect(&_markup->root(), &QQuickItem::widthChanged, this, &Page::SizeChanged);
    connect(&_markup->root(), &QQuickItem::heightChanged, this, &Page::SizeChanged);
}

void Page::enter(platform::Frame& frame) {
    _frame = &frame;
    // Set before the page is shown and `SizeChanged` is emitted, because wrapped handlers return
    // at once while the presence is empty.
    _presence->set(weak_from_this());
    Window::Current().showPage(_markup->root());
    emit SizeChanged();
}

// The elements stay in the window, hidden, because a handler that is still running may render one.
void Page::leave() {
    _presence->set({});
    _markup->root().setVisible(false);
    _markup->root().setEnabled(false);
}

} // namespace platform
