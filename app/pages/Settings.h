#pragma once

#include "app/pages/AppPage.h"
#include "model/ISettings.h"
#include "model/Library.h"
#include "model/StationStore.h"
#include "platform/ui/MessageDialog.h"

namespace TunevaleUWP {

/// The settings page. Its three switches write through their bindings; the page only recolours and clears.
class Settings final : public AppPage {
public:
    Settings();

private:
    void connectElement(int connectionId, QObject* target) override;
    void ThemeSwitch_Toggled();
    void FavClear_Click();
    QCoro::Task<> CommandHandlersClearFavorites(platform::UICommand command);
    QCoro::Task<> clearFavourites();

    [[maybe_unused]] const ClassLibrary::Library CL{};
    /// Open on the favourites from the question until its answer has been dealt with.
    ClassLibrary::Model::StationStore conn;
    ClassLibrary::Services::ISettings& _settings;
};

} // namespace TunevaleUWP
