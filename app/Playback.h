#pragma once

#include "model/ISettings.h"
#include "platform/storage/Database.h"

namespace TunevaleUWP {

void sendPlay(const QString& link);
void sendStop();

/// Writes the two settings that name what is to play, to be committed once the station's row is stored. That way
/// settings that are refused keep the row from being stored, and the other way round.
platform::Transaction stageCurrentLink(ClassLibrary::Services::ISettings& settings, const QString& link,
                                       const QString& title);
/// The row is stored and cannot be taken back, so a failure here is only printed: the listener's action has succeeded.
void commitCurrentLink(platform::Transaction staged);

/// The player's volume for a value of the slider: hundredths, with a half going to the even one.
double playerVolume(double sliderValue);

} // namespace TunevaleUWP
