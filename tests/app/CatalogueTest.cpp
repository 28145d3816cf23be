/*
 * Checks how the text of a station catalogue becomes entries, then how the running application
 * downloads, lists and filters them. The reading tests call the functions directly and compare
 * results flattened to strings. The window tests prepare the server and settings, launch, and then
 * act through visible captions, polling wherever a download must end first. Holding a path at the
 * server keeps a request open, so that the state during it can be observed. Request and connection
 * counts show what was not fetched, or not fetched twice.
 */
#include "app/Catalogue.h"

#include "platform/core/Errors.h"
#include "tests/support/AppFixture.h"

using namespace TunevaleUWP;

namespace {

// Joins title and number without a separator, so title "a" with num "2" gives "a2". A missing
// title becomes "<null>", which keeps it apart from an empty one; a missing number adds nothing.
QStringList titlesOf(const CatalogueEntries& entries) {
    QStringList titles;
    for (const auto& entry : entries)
        titles << entry.title.value_or("<null>") + entry.num.value_or("");
    return titles;
}

TEST(CatalogueReadingTest, TakesTheItemsOfTheFirstMember) {
    // The first member is the first in the text: "z" wins over "a", and the earlier of two members
    // named "x" counts. JSON inside a string is unpacked for the member and for its items. Item
    // members match in any letter case, but "Items" does not stand for "items": that first member
    // has no items, so the result is nullopt, and the next member is not tried.
    const std::vector<std::pair<const char*, std::optional<QStringList>>> cases{
        {R"({"z": {"items": [{"title": "A"}, {"title": "B"}]}, "a": {"items": [{"title": "C"}]}})", {{"A", "B"}}},
        {R"({"x": {"items": [{"title": "A"}]}, "x": 1})", {{"A"}}},
        {R"({"x": "{\"items\": [{\"title\": \"A\"}]}"})", {{"A"}}},
        {R"({"x": {"items": "[{\"title\": \"A\"}]"}})", {{"A"}}},
        {R"({"x": {"n": [1, {"items": 2}], "items": [{"TITLE": "A", "more": {"title": "B"}, "n": 1.5}]}})", {{"A"}}},
        {R"({"x": {"items": [{"title": null}, {}]}})", {{"<null>", "<null>"}}},
        {R"({"x": {"items": []}})", QStringList()},
        {R"({"x": {"Items": [{"title": "A"}]}, "y": {"items": [{"title": "B"}]}})", std::nullopt},
    };
    for (const auto& [answer, titles] : cases) {
        const auto entries = readCatalogue(answer);
        EXPECT_EQ(entries ? std::optional(titlesOf(*entries)) : std::nullopt, titles) << answer;
    }
}

TEST(CatalogueReadingTest, AnyOtherShapeIsAFormatError) {
    // A whole answer packed in a string is refused, although a member's value may be packed so.
    // The last text is balanced and would otherwise read as a first member without items, so its
    // error has to come from the nesting of 200,001 objects, and as an exception instead of an
    // exhausted stack.
    for (const QString& answer : std::vector<QString>{
             "",
             "<h1>502</h1>",
             "{}",
             "[]",
             R"("{\"x\": {}}")",
             R"({"x": null})",
             R"({"x": []})",
             R"({"x": "text"})",
             R"({"x": {"items": null}})",
             R"({"x": {"items": {}}})",
             R"({"x": {"items": [null]}})",
             R"({"x": {"items": ["A"]}})",
             R"({"x": {"items": [[]]}})",
             R"({"x": {"items": [{"title": ["A"]}]}})",
             R"({"x": {"items": [{"bit1": 128}]}})",
             R"({"x": {"items": [{"title": "A"})",
             R"({"x": {"items": []}} and more)",
             QString(R"({"x":)").repeated(200'000) + "{}" + QString(200'000, '}'),
         })
        EXPECT_THROW(readCatalogue(answer), platform::FormatError) << answer.left(60).toStdString();
}

TEST(CatalogueReadingTest, SortsAsADictionaryDoesAndKeepsEqualTitlesInOrder) {
    // The two "a" entries arrive as 2, then 1, and must stay so, which needs a stable sort. By
    // plain character codes "ёж" would follow "Яр"; here ё sorts with е, so "еда" precedes it by
    // its second letter. Missing titles come before empty ones.
    auto entries = *readCatalogue(R"({"x": {"items": [{"title": "Яр"}, {"title": "B"}, {"title": "a", "num": "2"},
        {"title": "ёж"}, {}, {"title": "a", "num": "1"}, {"title": ""}, {"title": "Жук"}, {"title": "еда"}]}})");
    // The locale decides which script leads: Cyrillic under the C locale, Latin under the English
    // one. Order within a script is the same in both.
    sortByTitle(entries, QLocale::c());
    EXPECT_EQ(titlesOf(entries).join(','), "<null>,,еда,ёж,Жук,Яр,a2,a1,B");
    sortByTitle(entries, QLocale(QLocale::English));
    EXPECT_EQ(titlesOf(entries).join(','), "<null>,,a2,a1,B,еда,ёж,Жук,Яр");
}

TEST(CatalogueReadingTest, EachMemberFillsItsField) {
    const auto entries = *readCatalogue(R"({"x": {"items": [{"title": "t", "num": "12", "visible": "v", "web": "w",
        "LINK1": "l1", "bit1": "b1", "link2": "l2", "bit2": "b2", "link3": "l3", "Bit3": "b3"}, {}]}})");
    EXPECT_EQ(fieldsOf(toDisplayRecord(entries[0])).join(' '), "t " + Library::imgUri + "12.jpg v w l1 b1 l2 b2 l3 b3");
    // Without a number the picture address is still built, just with nothing between folder and
    // extension.
    EXPECT_EQ(toDisplayRecord(entries[1]).Rimg, Library::imgUri + ".jpg");
}

using CatalogueTest = AppFixture;

TEST_F(CatalogueTest, ShowsTheStationsWithTheirLogosAndIsDownloadedOnce) {
    // Held before the launch, since an answer that came at once could end the busy state before it
    // is checked.
    server.hold(cataloguePath);
    // A single colour packs into a small file but unpacks to 16 million pixels, about 64 MB at
    // four bytes each. The row must fall back to the default logo, as it does for the undecodable
    // third one.
    server.serve(logoPath(1), pictureFile(Qt::blue, "PNG", {4000, 4000}));
    server.serve(logoPath(3), "not a picture");
    launch();
    click("Выбрать станцию");
    EXPECT_TRUE(isBusy());

    server.release(cataloguePath);
    ASSERT_EVENTUALLY(!isBusy());
    // Rendering a frame makes the list lay out its rows before they are read.
    window().grabWindow();
    EXPECT_EQ(rows(), (QStringList{"Альфа", "Бета", "Гамма"}));
    ASSERT_EVENTUALLY(isAbout(colourOf(*picturesIn(get("Бета")).front()), Qt::green));
    ASSERT_EVENTUALLY(showsDefaultLogo(*picturesIn(get("Гамма")).front()));
    ASSERT_EVENTUALLY(showsDefaultLogo(*picturesIn(get("Альфа")).front())) << "too large to unpack";

    click("Настройки");
    click("Назад");
    openTab("Каталог");
    EXPECT_TRUE(shows("Альфа"));
    EXPECT_EQ(server.requests(cataloguePath), 1);
}

TEST_F(CatalogueTest, ListsOnlyVisibleStationsAndShowsTitlesAsPlainText) {
    // If the title were drawn as rich text, the img tag would make the application request
    // /tracker. The byte for "Я" stands in an ordinary literal because raw strings do not process
    // escapes.
    const QString title = "<img src='" + server.url("/tracker") + "'>" + QString(10'000, 'x');
    // "Я" in windows-1251, under an error status.
    server.serve(cataloguePath,
                 R"({"x": {"items": [{"title": "Hidden", "visible": "True"}, {"title": "Absent"}, {"title": ")" +
                     title.toUtf8() +
                     R"(", "visible": "true"}, {"title": ")"
                     "\xdf"
                     R"(", "visible": "true"}]}})",
                 "text/html; charset=windows-1251", 500);
    launch();
    openTab("Каталог");
    get("Я");

    // Visibility needs the exact text "true": "True" and a missing member both leave the station
    // out.
    EXPECT_THAT(rows(), testing::UnorderedElementsAre(title, "Я"));
    // Equal heights show that 10,000 characters do not wrap the row onto more lines.
    EXPECT_EQ(get(title).height(), get("Я").height());
    // Logo requests prove that the rows have come to life; without this wait a count of zero for
    // /tracker would say little.
    ASSERT_EVENTUALLY(server.requests(logoFolder) > 0);
    EXPECT_EQ(server.requests("/tracker"), 0);
}

TEST_F(CatalogueTest, AFailureOffersARetryAndTheFavouritesStillPlay) {
    insertInto(Library::path, {station("Своя", server.url("/alpha"))});
    // The first failure is a broken connection and the second, below, a complete answer that is no
    // catalogue. Both must lead to the same offer.
    server.route(cataloguePath, [](QTcpSocket& client) { client.abort(); });
    launch();
    clickRow("Своя");
    expectPlaying("Своя", "/alpha", 400);

    openTab("Каталог");
    get("Повторить");
    EXPECT_TRUE(shows("Ничего не найдено"));
    EXPECT_FALSE(isBusy());

    server.serve(cataloguePath, "<h1>Bad gateway</h1>", "text/html", 502);
    // Keeps the retry under way long enough to see that the busy sign has replaced the button.
    server.hold(cataloguePath);
    click("Повторить");
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(shows("Повторить"));
    server.release(cataloguePath);
    get("Повторить");

    serveCatalogue(server);
    click("Повторить");
    get("Альфа");
    EXPECT_FALSE(shows("Ничего не найдено"));
}

TEST_F(CatalogueTest, AnAnswerWithoutItemsIsAnEmptyListAndNoFailure) {
    // This is the nullopt result of readCatalogue: neither a format error nor a reason to show the
    // failure text.
    server.serve(cataloguePath, R"({"x": {}})");
    launch();
    openTab("Каталог");
    ASSERT_EVENTUALLY(!isBusy());
    EXPECT_FALSE(shows("Ничего не найдено"));
}

TEST_F(CatalogueTest, FetchesOnlyTheLogosInViewAndTheyNeverHoldUpAChoice) {
    serveLongCatalogue(server, 2000);
    launch();
    openTab("Каталог");
    // Waiting for no open connections as well lets the first batch finish, so the count below is
    // not taken halfway through it.
    ASSERT_EVENTUALLY(server.requests(logoFolder) >= 5 && server.openConnections() == 0);
    EXPECT_LT(server.requests(logoFolder), 20);

    // Every connection of the list is taken by a logo that does not come.
    constexpr int listConnections = 6;
    server.hold(logoFolder + QString("*"));
    resize({900, 760});
    get("Каталог", QAccessible::List).forceActiveFocus();
    press(Qt::Key_End);
    ASSERT_EVENTUALLY(server.openConnections() == listConnections);
    press(Qt::Key_Return);
    // With six connections stuck on logos, a seventh can open only if the choice does not queue
    // behind them. If it shared their limit, this wait would run out.
    EXPECT_TRUE(waitUntil([&] { return server.openConnections() == listConnections + 1; }, 10s));
}

TEST_F(CatalogueTest, TheScrollBarStaysInViewAfterTheWheelHasTurned) {
    serveLongCatalogue(server, 100);
    launch();
    openTab("Каталог");
    ASSERT_EVENTUALLY(!rows().empty());
    // The role is needed because the tab carries the same caption as the list.
    QQuickItem& list = get("Каталог", QAccessible::List);
    const auto parts = list.childItems();
    // Found by class name, as Qt keeps this type out of its public headers.
    const auto bar =
        std::ranges::find_if(parts, [](const QQuickItem* part) { return part->inherits("QQuickScrollBar"); });
    ASSERT_NE(bar, parts.end());
    const auto* const thumb = (*bar)->property("contentItem").value<QQuickItem*>();
    const QColor atRest = colourOf(*thumb);
    // A thumb as white as its surroundings would pass the unchanged-colour check below while being
    // invisible.
    EXPECT_NE(atRest, Qt::white);

    turnWheel(list);
    ASSERT_EVENTUALLY(list.property("contentY").toDouble() > 0 && !list.property("moving").toBool());
    // The wait is meant to run out: a bar that fades after scrolling would change its colour
    // within these four seconds.
    EXPECT_FALSE(waitUntil([&] { return colourOf(*thumb) != atRest; }, 4s));
}

TEST_F(CatalogueTest, SwitchedOffItIsNeitherDownloadedNorOffered) {
    settings.setPopular(false);
    launch();
    get("Станция не выбрана");

    EXPECT_EQ(names(QAccessible::PageTab), QStringList{"Избранное"});
    EXPECT_FALSE(shows("Выбрать станцию"));
    EXPECT_TRUE(shows("Ничего не найдено"));

    click("Настройки");
    EXPECT_EQ(server.requests("/"), 0);
    // Switching the catalogue on takes effect on the return to the main page, without a restart.
    click("Каталог станций");
    click("Назад");
    click("Выбрать станцию");
    get("Альфа");
}

} // namespace
