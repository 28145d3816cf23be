/*
 * Subscribes a view model to page-opened messages when it is constructed. A message for its own
 * page runs the virtual refresh and then renews the theme's brushes.
 */
#include "app/view-models/PageViewModel.h"

#include "platform/mvvm/Messenger.h"

using namespace platform;

namespace TunevaleUWP::ViewModels {
namespace {

BrushPtr newBrush(const QColor& colour) {
    return std::make_shared<SolidColorBrush>(SolidColorBrush{colour});
}

} // namespace

PageViewModel::PageViewModel(ClassLibrary::Services::ISettings& settings, TypeName page)
    : _settings(settings), _page(page) {
    Messenger::Default().Register(this, &PageViewModel::PageOpened);
}

void PageViewModel::applyTheme() {
    setBackground(newBrush(_settings.IsDarkTheme() ? Colors::Black : Colors::White));
    setColor(newBrush(_settings.IsDarkTheme() ? Colors::White : Colors::Black));
}

void PageViewModel::PageOpened(const ClassLibrary::Model::PageOpenedMessage& message) {
    // An empty PageType is unequal to every page, so a message without one is ignored.
    if (message.PageType != _page)
        return;
    refresh();
    applyTheme();
}

} // namespace TunevaleUWP::ViewModels
