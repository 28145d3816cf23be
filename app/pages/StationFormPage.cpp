/*
 * Runs the form for a station's details, from picking a logo to storing the row. Button_Click()
 * checks the fields, save() converts the logo and builds the row, and openAndStore() opens the
 * favourites and calls the derived page's linkToPlay() and store(). When store() returns true the
 * link to play is committed; false means that the station is already a favourite, and the form
 * stays open. After a success playback stops and the main page opens.
 */
#include "app/pages/StationFormPage.h"

#include "app/ChoiceOrder.h"
#include "app/Messages.h"
#include "app/PageTypes.h"
#include "app/Playback.h"
#include "app/pages/ConnectionIds.h"
#include "platform/ui/FileOpenPicker.h"
#include "platform/ui/Frame.h"

#include <QScopedValueRollback>

using namespace platform;

namespace TunevaleUWP {

StationFormPage::StationFormPage(TypeName type, const QString& markupResource, Outcomes outcomes)
    : AppPage(type, markupResource), _settings(fromContainer<ClassLibrary::Services::ISettings>()),
      _outcomes(outcomes) {}

void StationFormPage::connectElement(int connectionId, QObject* target) {
    // clang-format off
    switch (connectionId) {
    case FormId::Name:   tn = TextBox(target); break;
    case FormId::Link1:  tlink1 = TextBox(target); break;
    case FormId::Bit1:   tbit1 = TextBox(target); break;
    case FormId::Site:   tsite = TextBox(target); break;
    case FormId::Link2:  tlink2 = TextBox(target); break;
    case FormId::Bit2:   tbit2 = TextBox(target); break;
    case FormId::Link3:  tlink3 = TextBox(target); break;
    case FormId::Bit3:   tbit3 = TextBox(target); break;
    case FormId::Save:   Button(target).onClick(handler(&StationFormPage::Button_Click)); break;
    case FormId::Logo:   logo = Image(target);
                         logo.onTapped(handler(&StationFormPage::logo_Tapped)); break;
    case FormId::Notice: notice = Notice(target); break;
    }
    // clang-format on
}

void StationFormPage::fill(const StationForm& form) const {
    tn.setText(form.name);
    tlink1.setText(form.link1);
    tbit1.setText(form.bit1);
    tsite.setText(form.site);
    tlink2.setText(form.link2);
    tbit2.setText(form.bit2);
    tlink3.setText(form.link3);
    tbit3.setText(form.bit3);
}

QCoro::Task<> StationFormPage::logo_Tapped() {
    const FileOpenPicker picker{.ViewMode = PickerViewMode::Thumbnail,
                                .SuggestedStartLocation = PickerLocationId::PicturesLibrary,
                                .FileTypeFilter = {".jpg", ".png"}};
    const auto file = co_await picker.PickSingleFileAsync();
    // No file means that nothing was picked, and the logo stays as it is.
    if (!file)
        co_return;

    BitmapImage picture;
    // A failed read leaves no picture in the image, so the test below keeps the old logo and shows
    // a notice.
    ignoringFailures([&] { picture.SetSource(file->Read(), BitmapImage::Origin::User); });
    if (picture.isPicture())
        logo.setSource(picture);
    else
        notice.Show(Messages::pictureNotOpened);
}

QCoro::Task<> StationFormPage::Button_Click() {
    // A second tap while a save or one of its messages is waiting does nothing.
    if (_isSaving)
        co_return;
    // Lives in the coroutine's frame, so the flag goes back to false however the function ends, by
    // exception too.
    const QScopedValueRollback saving(_isSaving, true);

    // The values go in by position and share one type, so the compiler cannot catch a swap. The
    // order must stay that of StationForm: name, link1, bit1, site, link2, bit2, link3, bit3.
    const StationForm form{tn.Text(),     tlink1.Text(), tbit1.Text(),  tsite.Text(),
                           tlink2.Text(), tbit2.Text(),  tlink3.Text(), tbit3.Text()};
    if (const auto errors = form.errors())
        co_await showMessage(*errors);
    else
        co_await orShowMessage(save(form), _outcomes.failed);
}

QCoro::Task<> StationFormPage::save(StationForm form) {
    const QString picture = co_await CL.convertBitmapToBase64(logo);
    const Station row = form.toRow(picture);
    if (!openAndStore(row)) {
        co_await showMessage(Messages::alreadyFavourite);
        co_return;
    }

    // Overtakes a catalogue choice still being converted, which would otherwise replace the
    // station just saved.
    fromContainer<ChoiceOrder>().choose();
    sendStop();

    co_await showMessage(_outcomes.saved);
    Frame().Navigate(PageTypes::MainPage);
}

bool StationFormPage::openAndStore(const Station& row) {
    const auto opened = openInto(conn, ClassLibrary::Library::path);
    // linkToPlay() may read the link now in the settings, as the edit page does, so it must run
    // before the commit.
    auto settings = stageCurrentLink(_settings, linkToPlay(row), orEmpty(row.Rtitle));
    if (!store(row))
        return false;
    commitCurrentLink(std::move(settings));
    return true;
}

// Keeps a one-row file at one row: the first row goes, if there is one, and the new one is
// inserted. It opens no transaction itself; the edit page calls it inside its own, so a failed
// insert does not lose the old row.
void StationFormPage::replaceOnlyRow(ClassLibrary::Model::StationStore& store, const Station& row) {
    if (const auto previous = store.First())
        store.DeleteById(previous);
    store.Insert(row);
}

} // namespace TunevaleUWP
