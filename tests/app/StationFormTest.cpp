/*
 * Checks the station form from its validation rules up to what a save leaves in the two station
 * files, the settings, the panel and the sound. The fixture fills boxes by their visible names,
 * and save() returns the message that the application shows. Most edit tests begin with
 * openEditPage(), which must prepare both files before it launches the application. FilePortal
 * stands in for the desktop's file dialog on the session bus, so one test can pick a logo without
 * the application's own dialog.
 */
#include "app/StationForm.h"

#include "model/StationStore.h"
#include "tests/support/AppFixture.h"

#include <QClipboard>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

using TunevaleUWP::StationForm;

namespace {

const QString required = "\n - заполните обязательные поля;";
// When both kinds of error occur, this line follows the one for required boxes.
const QString malformed = "\n - сайт или одна из ссылок имеют неправильный формат;";

TEST(StationValidationTest, ListsEachKindOfErrorOnce) {
    const QString link = "http://a/";
    // The second, fourth, fifth and seventh values are checked as addresses. The first case shows
    // what passes: a single space as the first value and "abc" as the third. A space in the
    // seventh place is malformed, because only an empty text counts as left out.
    const std::vector<std::pair<StationForm, QString>> cases{
        {{" ", link, "abc", link, "", "64", link, ""}, ""},
        {{}, required},
        {{"", link, "1", link, "", "", "", ""}, required},
        {{"n", "", "1", link, "", "", "", ""}, required},
        {{"n", link, "", link, "", "", "", ""}, required},
        {{"n", link, "1", "", "", "", "", ""}, required},
        {{"n", "a", "1", link, "", "", "", ""}, malformed},
        {{"n", "stream.example.org:8000/live", "1", link, "", "", "", ""}, malformed},
        {{"n", link, "1", "site.example", "", "", "", ""}, malformed},
        {{"n", link, "1", link, "http://a/b c", "", "", ""}, malformed},
        {{"n", link, "1", link, "", "", " ", ""}, malformed},
        {{"", "a", "", "b", "c", "", "d", ""}, required + malformed},
    };
    // An empty expectation stands for std::nullopt: a valid form has no error text at all, not
    // even the heading.
    for (const auto& [form, lines] : cases)
        EXPECT_EQ(form.errors(), lines.isEmpty() ? std::nullopt : std::optional("Список ошибок:" + lines));
}

/// Answers every request of the desktop's file portal with one file.
class FilePortal : public QDBusVirtualObject {
public:
    explicit FilePortal(QString file) : _file(std::move(file)) {
        // The object is registered before the service name, so a caller that finds the name also
        // finds the object behind it.
        _bus.registerVirtualObject("/org/freedesktop/portal/desktop", this);
        _bus.registerService("org.freedesktop.portal.Desktop");
    }

    ~FilePortal() override { _bus.unregisterObject("/org/freedesktop/portal/desktop"); }

    std::atomic<int> requests = 0;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        ++requests;
        // The options are the third argument of the call. Reading them with at(2) requires a
        // request that has at least three arguments.
        const auto options = qdbus_cast<QVariantMap>(call.arguments().at(2));
        // The signature reads as a list of filters, each a name with a list of pairs of a number
        // and a text. A D-Bus receiver depends on these exact types.
        EXPECT_EQ(options["filters"].value<QDBusArgument>().currentSignature(), "a(sa(us))");
        // The request's path is derived from the caller's unique name and its token, so the caller
        // can know it before the reply arrives. A caller ":1.42" with the token "t" gets
        // ".../request/1_42/t": the colon is dropped and the dot becomes an underscore.
        const QString request = call.path() + "/request/" + call.service().mid(1).replace('.', '_') + '/' +
                                options["handle_token"].toString();
        bus.send(call.createReply(QDBusObjectPath(request)));
        // The result follows the reply as a signal addressed to the caller alone. The code 0 means
        // that the user made a choice, and the file goes out as a fully encoded URI, so a space in
        // its name becomes %20.
        bus.send(
            QDBusMessage::createTargetedSignal(call.service(), request, "org.freedesktop.portal.Request", "Response")
            << 0U << QVariantMap{{"uris", QStringList{QUrl::fromLocalFile(_file).toString(QUrl::FullyEncoded)}}});
        return true;
    }

private:
    QString _file;
    // A named connection of its own gives the portal a bus identity separate from Qt's shared
    // session connection.
    QDBusConnection _bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");
};

class StationFormTest : public AppFixture {
protected:
    void fillRequired(const QString& name, const QString& link) {
        type("Название", name);
        type("Ссылка 1", link);
        type("Битрейт 1", "96");
        type("Сайт", "https://site.example/");
    }

    // Expects openStationFiles() to be 0 after each save, whether it succeeded or not, so every
    // test that saves through here also checks that no station file stays open.
    QString save() {
        get("Сохранить").forceActiveFocus();
        click("Сохранить");
        QString text = takeMessage();
        EXPECT_EQ(openStationFiles(), 0);
        return text;
    }

    /// The favourites are "Правимая", which is also the current station, and "Другая".
    void openEditPage() {
        // The second link lets a test make a stream current that is not the station's first one.
        // The same record goes into both files, as the edit has to change both.
        Station edited = station("Правимая", server.url("/alpha"));
        edited.Rlink2 = server.url("/beta");
        edited.Rbit2 = "64";
        insertInto(Library::path, {edited, station("Другая", server.url("/gamma"))});
        storeAsCurrent(edited);
        launch();
        click("Изменить");
    }

    // Reads the last row, which is where an edited station ends up. The row must have a logo,
    // since Rimg is dereferenced unchecked.
    static QImage storedLogo() {
        return QImage::fromData(QByteArray::fromBase64(rowsOf(Library::path).back().Rimg->toLatin1()), "PNG");
    }

    // Dumps the two files as SQL text, so comparing the results before and after an action reveals
    // a change in either.
    static QString bothFiles() { return sqlite(Library::path, ".dump") + sqlite(Library::curStationPath, ".dump"); }

    QQuickItem& logo() const { return *picturesIn(get("Логотип")).front(); }
};

TEST_F(StationFormTest, ASavedStationIsAFavouriteAndTheOneThatPlaysNext) {
    launch();
    openTab("Каталог");
    clickRow("Альфа");
    expectPlaying("Альфа", "/alpha", 400);
    click("Добавить станцию");
    // One address without a scheme, with the other required boxes empty, brings up both error
    // lines in one message.
    type("Сайт", "site.example");
    EXPECT_EQ(save(), "Список ошибок:" + required + malformed);

    fillRequired("Моя", server.url("/beta"));
    type("Ссылка 2", "http://second/");
    type("Битрейт 3", "32");
    EXPECT_EQ(save(), "Станция успешно добавлена в избранное!");

    QStringList stored = fieldsOf(rowsOf(Library::path).at(0));
    EXPECT_EQ(fieldsOf(rowsOf(Library::curStationPath).at(0)), stored);
    // Index 1 is the logo, whose long text is left out of the comparison; the default picture is
    // checked on the panel instead.
    stored.removeAt(1);
    // Bitrate 2 was never typed and is stored as "0", while bitrate 3 keeps its "32" although its
    // link is empty.
    EXPECT_EQ(stored.join('|'), "Моя|true|https://site.example/|" + server.url("/beta") + "|96|http://second/|0||32");
    EXPECT_TRUE(showsDefaultLogo(panelLogo()));
    EXPECT_EQ(rows(), QStringList{"Моя"});
    // Saving makes another station current, so the one that was playing has to stop before the new
    // one is started.
    ASSERT_EVENTUALLY(sound.isSilent());
    click("Воспроизвести");
    expectPlaying("Моя", "/beta", 800);

    click("Добавить станцию");
    EXPECT_EQ(textOf("Название"), "");
    // Only the link matches the stored station, so the refusal shows that duplicates are found by
    // link and not by title.
    fillRequired("Двойник", server.url("/beta"));
    const QString before = bothFiles();
    EXPECT_EQ(save(), "Станция уже в избранном!");
    EXPECT_EQ(bothFiles(), before);
    EXPECT_EQ(textOf("Название"), "Двойник");
}

TEST_F(StationFormTest, AFailedAdditionKeepsTheEntriesAndTheCurrentStation) {
    insertInto(Library::path, {});
    storeAsCurrent(station("Прежняя", "a"));
    launch();
    click("Добавить станцию");
    fillRequired("Моя", "http://b/");

    // Each file refuses in turn. In the second round the favourites would accept the row and only
    // the current station's file fails, yet the whole addition must be reported as failed.
    for (const QString& file : {Library::path, Library::curStationPath}) {
        refuseInserts(file);
        EXPECT_EQ(save(), "Станция не добавлена!");
        refuseInserts(file, false);
        EXPECT_EQ(titlesIn(Library::curStationPath), QStringList{"Прежняя"});
        EXPECT_EQ(settings.CurrentLink(), "a");
        EXPECT_EQ(textOf("Название"), "Моя");
    }
}

TEST_F(StationFormTest, ASaveIsMadeOnceAndOvertakesAChoiceThatWaits) {
    launch();
    openTab("Каталог");
    // Holding the logo keeps the choice of "Альфа" unfinished while the form is filled in and
    // saved.
    server.hold(logoPath(1));
    clickRow("Альфа");
    click("Добавить станцию");
    fillRequired("Моя", server.url("/beta"));

    // Both come before the logo has been rendered.
    QMetaObject::invokeMethod(&get("Сохранить"), "clicked");
    QMetaObject::invokeMethod(&get("Сохранить"), "clicked");
    // A second save would have met the first one's link and been answered with "Станция уже в
    // избранном!". The empty message checked after the release shows that no such answer came.
    EXPECT_EQ(takeMessage(), "Станция успешно добавлена в избранное!");
    server.release(logoPath(1));
    ASSERT_EVENTUALLY(downloadsUnderWay() == 0);

    EXPECT_EQ(message(), "");
    click("Воспроизвести");
    expectPlaying("Моя", "/beta", 800);
}

TEST_F(StationFormTest, AnEditReplacesTheFavouriteAndKeepsTheStreamWhileItIsOffered) {
    openEditPage();
    // Makes the second link the current one. It is still among the links after the first edit, so
    // "/beta" goes on playing although link 1 changes. The next edit clears it, and the first link
    // "/beta-low" takes over.
    settings.setCurrentLink(server.url("/beta"));
    QStringList shown;
    for (const QString& box : names(QAccessible::EditableText))
        shown << textOf(box).remove(server.url(""));
    EXPECT_EQ(shown.join('|'), "Правимая|/alpha|128|http://site.example/|/beta|64||0");

    type("Название", "Новое имя");
    type("Ссылка 1", server.url("/beta-low"));
    EXPECT_EQ(save(), "Станция успешно обновлена!");
    EXPECT_EQ(rows(), (QStringList{"Другая", "Новое имя"}));
    // The two favourites had the Ids 1 and 2. The edit puts in a new row instead of updating the
    // old one, so it gets Id 3 and moves behind "Другая".
    EXPECT_EQ(rowsOf(Library::path).back().Id, 3);
    EXPECT_TRUE(isAbout(storedLogo().pixelColor(5, 5), Qt::blue));
    click("Воспроизвести");
    expectPlaying("Новое имя", "/beta", 800);

    click("Изменить");
    type("Ссылка 2", "");
    EXPECT_EQ(save(), "Станция успешно обновлена!");
    click("Воспроизвести");
    expectPlaying("Новое имя", "/beta-low", 1200);
    EXPECT_EQ(rowsOf(Library::path).size(), 2);
}

TEST_F(StationFormTest, AnEditThatFailsOrIsRefusedChangesNeitherFile) {
    openEditPage();
    const QString before = bothFiles();
    type("Название", "Новое имя");

    for (const QString& file : {Library::path, Library::curStationPath}) {
        // Refusing inserts makes a step fail in the middle of the edit, which has to undo whatever
        // it had already done in the other file.
        refuseInserts(file);
        EXPECT_EQ(save(), "Станция не обновлена!");
        refuseInserts(file, false);

        // A reader lets every step through but the commit.
        Process reader("sqlite3", {file});
        // A plain "begin" takes no lock in SQLite; the select does, and the open transaction then
        // keeps it. Waiting for the output makes sure that the lock is held before the save
        // starts.
        reader.write("begin; select count(*) from Station;\n");
        ASSERT_EVENTUALLY(reader.bytesAvailable() > 0);
        EXPECT_EQ(save(), "Станция не обновлена!");
    }
    // This link belongs to "Другая", so the edit would create a duplicate.
    type("Ссылка 1", server.url("/gamma"));
    EXPECT_EQ(save(), "Станция уже в избранном!");
    EXPECT_EQ(bothFiles(), before);
    EXPECT_EQ(settings.CurrentLinkTitle(), "Правимая");

    // The station's own link does not count as a duplicate of itself. The success also shows that
    // the failures before it left the form usable.
    type("Ссылка 1", server.url("/alpha"));
    EXPECT_EQ(save(), "Станция успешно обновлена!");
    EXPECT_EQ(titlesIn(Library::path), (QStringList{"Другая", "Новое имя"}));
}

TEST_F(StationFormTest, AnEditWhoseRowsAreStoredIsReportedAsMade) {
    openEditPage();
    click("Назад");
    click("Воспроизвести");
    get("Пауза");
    click("Изменить");
    type("Название", "Новое имя");
    tolerate("settings.sqlite");

    // Stays in force until the end of the test. The rows go into the station files, so the edit
    // counts as made, and the trouble with the settings appears only in the error output.
    const NoRoomForSettings noRoom;
    EXPECT_EQ(save(), "Станция успешно обновлена!");
    EXPECT_EQ(titlesIn(Library::path), (QStringList{"Другая", "Новое имя"}));
    EXPECT_TRUE(panelShows("Новое имя"));
    EXPECT_THAT(sandbox::errorOutput(), Mentions("settings.sqlite"));
}

TEST_F(StationFormTest, ALogoThatCannotBeDecodedGivesTheDefaultAndAFilledForm) {
    openEditPage();
    // These are spliced into the SQL as they stand: the first two carry their own quotes and
    // become text, while the last becomes a real NULL.
    for (const char* const text : {"'?'", "'bm90IGEgcGljdHVyZQ=='", "null"}) {
        // Leaving the page and opening it again makes the form load the changed row.
        click("Назад");
        sqlite(Library::curStationPath, QString("update Station set Rimg = ") + text);
        click("Изменить");
        EXPECT_TRUE(showsDefaultLogo(logo())) << text;
        EXPECT_EQ(textOf("Название"), "Правимая");
    }
}

TEST_F(StationFormTest, APickedPhotoIsStoredUprightAndUndistortedAtTheElementsSize) {
    // Lying on its side, as a camera stores it: a white square between a red and a blue half.
    QImage photo(6000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // Each painter is a temporary that ends with its statement, so two are never active on the
    // image at once.
    QPainter(&photo).fillRect(0, 0, 3000, 3000, Qt::red);
    QPainter(&photo).fillRect(2250, 750, 1500, 1500, Qt::white);
    sandbox::writeFile(sandbox::path("Pictures/Отпуск #1/text.png"), "not a picture");
    QImageWriter writer(sandbox::path("Pictures/Отпуск #1/фото 100%.JPG"), "JPEG");
    // The pixels stay sideways and the JPEG only notes the rotation. Turned clockwise, the red
    // left half becomes the top and the blue one the bottom.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(photo));
    // Closing writes out what is still buffered, so the application finds a complete file while
    // the writer is still alive.
    writer.device()->close();
    openEditPage();

    click("Логотип");
    click("Отмена");
    click("Логотип");
    click("Отпуск #1");
    click("text.png");
    get("Не удалось открыть изображение");
    // The failed choice leaves the former blue logo in place.
    EXPECT_TRUE(isAbout(colourOf(logo()), Qt::blue));
    // Qt says that it cannot draw the thumbnail.
    tolerate("QQuickImage");

    click("Логотип");
    click("Отпуск #1");
    click("фото 100%.JPG");
    const QSize size = logo().size().toSize();
    save();

    const QImage stored = storedLogo();
    ASSERT_EQ(stored.size(), size);
    const auto at = [&](double x, double y) {
        return stored.pixelColor(QPointF(x * size.width(), y * size.height()).toPoint());
    };
    // For a square element, the upright 3000 by 6000 photo is cropped to its middle 3000 rows,
    // where the white square spans 0.25 to 0.75 both ways. Stretching would start it at 0.375 from
    // the top and make (0.3, 0.3) red; fitting the whole photo in would leave (0.2, 0.3) empty.
    EXPECT_TRUE(isAbout(at(0.5, 0.2), Qt::red));
    EXPECT_TRUE(isAbout(at(0.5, 0.8), Qt::blue));
    EXPECT_TRUE(isAbout(at(0.3, 0.3), Qt::white));
    EXPECT_TRUE(isAbout(at(0.2, 0.3), Qt::red));
}

TEST_F(StationFormTest, TheDesktopsOwnDialogIsUsedWhereThereIsOne) {
    QImage glass(50, 50, QImage::Format_ARGB32);
    glass.fill(Qt::transparent);
    QPainter(&glass).fillRect(15, 15, 20, 20, Qt::green);
    ASSERT_TRUE(glass.save(sandbox::path("my logo.png")));
    // Registered before the launch, so the service is already on the bus when the application
    // needs it.
    const FilePortal portal(sandbox::path("my logo.png"));
    openEditPage();

    // Both taps of the pair may lead to one request only, which the counter confirms below.
    doubleTap(Pointer::Mouse, get("Логотип"));
    ASSERT_EVENTUALLY(isAbout(colourOf(logo()), Qt::green));
    save();
    EXPECT_EQ(portal.requests, 1);
    // This point near the corner lies outside the green square, so its alpha shows that
    // transparency survives the save.
    EXPECT_EQ(storedLogo().pixelColor(5, 5).alpha(), 0);
}

TEST_F(StationFormTest, ABoxHasAMenuThatCutsCopiesAndPastes) {
    launch();
    click("Добавить станцию");
    const auto enabledEntries = [this] {
        QStringList entries = names(QAccessible::MenuItem);
        entries.removeIf([this](const QString& entry) { return !get(entry).isEnabled(); });
        return entries;
    };

    type("Сайт", "http://a/");
    // Cut and Copy need a selection, so the whole text is selected first.
    press(Qt::Key_A, Qt::ControlModifier);
    click("Сайт", Qt::RightButton);
    EXPECT_EQ(names(QAccessible::MenuItem), (QStringList{"Вырезать", "Копировать", "Вставить"}));
    click("Копировать");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://a/");

    touch(get("Ссылка 1"), [this] { return shows("Вставить"); });
    // An empty box has nothing to cut or copy, but the clipboard still holds the address copied
    // above.
    EXPECT_EQ(enabledEntries(), QStringList{"Вставить"});
    touch(get("Вставить"), [] { return true; });
    EXPECT_EQ(textOf("Ссылка 1"), "http://a/");
    EXPECT_EQ(focusedName(), "Ссылка 1");

    // With nothing selected, Return picks Paste, and the address is added at the cursor behind the
    // first one.
    press(Qt::Key_Menu);
    press(Qt::Key_Return);
    EXPECT_EQ(textOf("Ссылка 1"), "http://a/http://a/");
    touch(get("Ссылка 1"), [this] { return shows("Вырезать"); });
    click("Вырезать");
    EXPECT_EQ(textOf("Ссылка 1"), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://a/http://a/");

    // Going back closes the menu, and not what lies under it.
    click("Логотип");
    click("Путь", Qt::RightButton);
    get("Вставить");
    press(Qt::Key_Escape);
    EXPECT_FALSE(shows("Вставить"));
    EXPECT_EQ(focusedName(), "Путь");
}

TEST_F(StationFormTest, TabFollowsTheFormAndScrollsASmallScreen) {
    launch();
    resize({360, 600});
    click("Добавить станцию");
    // Grabbing renders a frame, so the new page is laid out before positions on it are checked.
    window().grabWindow();

    // The order is that of the form, with the logo after the save button. Each box must be
    // scrolled into view when it gets the focus, as the page is taller than the window.
    for (const char* const name : {"Назад", "Название", "Ссылка 1", "Битрейт 1", "Сайт", "Ссылка 2", "Битрейт 2",
                                   "Ссылка 3", "Битрейт 3", "Сохранить", "Логотип"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), name);
        EXPECT_TRUE(isWhollyInView(*window().activeFocusItem())) << name;
    }
}

} // namespace
