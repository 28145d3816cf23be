#pragma once

#include "app/StationForm.h"
#include "app/pages/AppPage.h"
#include "model/ISettings.h"
#include "model/Library.h"
#include "model/StationStore.h"
#include "platform/ui/Elements.h"

namespace TunevaleUWP {

/// The form of the add-station and the edit-station page: its boxes, its logo, and a save up to and after the storing.
class StationFormPage : public AppPage {
protected:
    using Station = ClassLibrary::Model::Station;

    struct Outcomes {
        const char* saved;
        const char* failed;
    };

    StationFormPage(platform::TypeName type, const QString& markupResource, Outcomes outcomes);

    /// Stores the row as a favourite and as the current station; `conn` is open on the favourites.
    /// False, with nothing changed, when another favourite has the row's first link.
    virtual bool store(const Station& row) = 0;
    /// The stream that the play button is to play from now on.
    virtual QString linkToPlay(const Station& row) = 0;

    void fill(const StationForm& form) const;
    static void replaceOnlyRow(ClassLibrary::Model::StationStore& store, const Station& row);

    ClassLibrary::Model::StationStore conn;
    const ClassLibrary::Library CL{};
    ClassLibrary::Services::ISettings& _settings;
    platform::Image logo;

private:
    void connectElement(int connectionId, QObject* target) final;
    QCoro::Task<> logo_Tapped();
    QCoro::Task<> Button_Click();
    QCoro::Task<> save(StationForm form);
    bool openAndStore(const Station& row);

    Outcomes _outcomes;
    bool _isSaving = false;

    platform::TextBox tn;
    platform::TextBox tlink1;
    platform::TextBox tbit1;
    platform::TextBox tsite;
    platform::TextBox tlink2;
    platform::TextBox tbit2;
    platform::TextBox tlink3;
    platform::TextBox tbit3;
    platform::Notice notice;
};

} // namespace TunevaleUWP
