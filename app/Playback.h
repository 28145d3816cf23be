#pragma once

#include <QString>

namespace TunevaleUWP {

void sendPlay(const QString& link);
void sendStop();

/// The player's volume for a value of the slider: hundredths, with a half going to the even one.
double playerVolume(double sliderValue);

} // namespace TunevaleUWP
