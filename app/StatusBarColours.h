/*
 * Declares how a status bar is coloured for either theme.
 */
#pragma once

#include "platform/ui/Navigation.h"

namespace TunevaleUWP {

void applyStatusBarColours(platform::StatusBar& statusBar, bool isDarkTheme);

} // namespace TunevaleUWP
