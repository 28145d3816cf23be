/*
 * Reaches the window's ways back and its status bar through static accessors, and turns each
 * setter into a stored value plus a notification that bindings follow. The accessors go through
 * `Window::Current()`, so they can be used only while the window exists.
 */
#include "platform/ui/Navigation.h"

#include "platform/core/Errors.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

namespace platform {

SystemNavigationManager& SystemNavigationManager::GetForCurrentView() {
    return Window::Current().navigation();
}

void SystemNavigationManager::setAppViewBackButtonVisibility(Visibility visibility) {
    _isBackButtonVisible = visibility == Visibility::Visible;
    emit backButtonChanged();
}

void SystemNavigationManager::requestBack() {
    // The arguments live on this stack frame, so a handler may not keep the pointer beyond the
    // emit.
    BackRequestedEventArgs e;
    reportingFailures([&] { emit BackRequested(&e); });
}

HardwareButtons& HardwareButtons::Current() {
    return Window::Current().hardwareButtons();
}

StatusBar& StatusBar::GetForCurrentView() {
    if (!isPhone())
        throw Error("this device has no status bar");
    return Window::Current().statusBar();
}

void StatusBar::setBackgroundColor(const QColor& colour) {
    _backgroundColor = colour;
    emit changed();
}

void StatusBar::setForegroundColor(const QColor& colour) {
    _foregroundColor = colour;
    emit changed();
}

void StatusBar::setBackgroundOpacity(double opacity) {
    _backgroundOpacity = opacity;
    emit changed();
}

} // namespace platform
