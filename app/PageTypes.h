#pragma once

#include "platform/core/TypeName.h"

/// The pages by name, so that pages and view models can speak of a page without depending on its class.
namespace TunevaleUWP::PageTypes {

constexpr platform::TypeName MainPage{"TunevaleUWP.MainPage"};
constexpr platform::TypeName Settings{"TunevaleUWP.Settings"};
constexpr platform::TypeName AddStationPage{"TunevaleUWP.AddStationPage"};
constexpr platform::TypeName EditStationPage{"TunevaleUWP.EditStationPage"};
constexpr platform::TypeName AboutPage{"TunevaleUWP.AboutPage"};

} // namespace TunevaleUWP::PageTypes
