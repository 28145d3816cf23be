#pragma once

#include "app/pages/StationFormPage.h"

namespace TunevaleUWP {

/// Makes a station of the listener's own a favourite and the current station.
class AddStationPage final : public StationFormPage {
public:
    AddStationPage();

private:
    void OnNavigatedTo(const platform::NavigationEventArgs& e) override;
    bool store(const Station& row) override;
    QString linkToPlay(const Station& row) override;
};

} // namespace TunevaleUWP
