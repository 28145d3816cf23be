/*
 * Paints the status bar in black and white, with text opposite to background.
 */
#include "app/StatusBarColours.h"

#include "platform/ui/Brush.h"

namespace TunevaleUWP {

void applyStatusBarColours(platform::StatusBar& statusBar, bool isDarkTheme) {
    using namespace platform::Colors;
    statusBar.setBackgroundColor(isDarkTheme ? Black : White);
    statusBar.setForegroundColor(isDarkTheme ? White : Black);
    // With less than full opacity the chosen background would not show in its true colour.
    statusBar.setBackgroundOpacity(1.0);
}

} // namespace TunevaleUWP
