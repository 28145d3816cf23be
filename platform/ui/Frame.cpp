/*
 * Builds pages by type and swaps them in and out of one frame. `Navigate` and `GoBack` both
 * construct the page first, then change the history, then call `show`, which reads the parameter
 * from the last visit. A page that cannot be built thus leaves history and content untouched.
 */
#include "platform/ui/Frame.h"

#include "platform/ui/Application.h"

namespace platform {

Frame::~Frame() {
    if (_content)
        _content->leave();
}

std::optional<TypeName> Frame::CurrentSourcePageType() const {
    return _history.empty() ? std::nullopt : std::optional(_history.back().pageType);
}

bool Frame::Navigate(TypeName pageType, const QString& parameter) {
    const auto page = construct(pageType);
    if (!page)
        return false;
    _history.push_back({pageType, parameter});
    show(page);
    return true;
}

void Frame::GoBack() {
    if (!CanGoBack())
        throw Error("there is no page to go back to");
    // Going back builds a new page. With visits A, B and C it constructs B and then drops C.
    if (const auto page = construct(_history[_history.size() - 2].pageType)) {
        _history.pop_back();
        show(page);
    }
}

std::shared_ptr<Page> Frame::construct(TypeName pageType) {
    try {
        const XamlType* const type = Application::Current().GetXamlType(pageType);
        if (!type)
            throw Error("the application has no such page");
        // The last reference may go on another thread, or inside one of the page's own events.
        return {type->ActivateInstance().release(), DeleteLater()};
    } catch (const std::exception&) {
        emit NavigationFailed({pageType});
        return nullptr;
    }
}

void Frame::show(const std::shared_ptr<Page>& page) {
    // The old page leaves before the new one enters; on the first navigation there is none.
    if (const auto previous = std::exchange(_content, page))
        previous->leave();
    page->enter(*this);
    emit Navigated(this);
    page->OnNavigatedTo({_history.back().parameter});
}

} // namespace platform
