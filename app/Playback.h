#pragma once

#include "model/ISettings.h"
#include "platform/storage/Database.h"

namespace TunevaleUWP {

void sendPlay(const QString& link);
void sendStop();

/// Writes the two settings that name what is to play, to be committed once the station's row is stored. That way
/// neither the row nor the settings change when the other cannot.
platform::Transaction stageCurrentLink(ClassLibrary::Services::ISettings& settings, const QString& link,
                                       const QString& title);

/// The player's volume for a value of the slider: hundredths, with a half going to the even one.
double playerVolume(double sliderValue);

} // namespace TunevaleUWP
