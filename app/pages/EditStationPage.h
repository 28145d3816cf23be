#pragma once

#include "app/pages/StationFormPage.h"

namespace TunevaleUWP {

/// Replaces the current station, and the favourite that it is, with what the listener makes of it.
class EditStationPage final : public StationFormPage {
public:
    EditStationPage();

private:
    void OnNavigatedTo(const platform::NavigationEventArgs& e) override;
    bool store(const Station& row) override;
    QString linkToPlay(const Station& row) override;

    /// The current station on arrival. Its first link finds the favourite, whatever is typed in its place.
    std::optional<Station> _edited;
};

} // namespace TunevaleUWP
