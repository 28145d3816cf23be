/*
 * Tells deliberate input from accidental repeats: the second tap of a double tap and the repeats
 * of a held key. The constructor plants two favourites and SetUp launches afterwards, so that they
 * are listed from the start. Tests with a parameter run once with the mouse and once with a
 * finger. Repeats are detected by their effects, such as the number of choices made or the folder
 * reached.
 */
#include "tests/support/AppFixture.h"

namespace {

class GesturesTest : public AppFixture {
protected:
    GesturesTest() {
        insertInto(Library::path, {station("Первая", server.url("/gamma")), station("Вторая", server.url("/beta"))});
    }

    /// A choice writes the current station anew, under the next id.
    static int choices() {
        const auto rows = rowsOf(Library::curStationPath);
        return rows.empty() ? 0 : rows.front().Id;
    }

    void SetUp() override { launch(); }
};

class DoubleTapTest : public GesturesTest, public testing::WithParamInterface<Screen::Pointer> {};

INSTANTIATE_TEST_SUITE_P(, DoubleTapTest, testing::Values(Screen::Pointer::Mouse, Screen::Pointer::Finger),
                         [](const auto& test) { return test.param == Screen::Pointer::Mouse ? "Mouse" : "Finger"; });

TEST_P(DoubleTapTest, DoesNotAnswerTheQuestionThatItBroughtUp) {
    resize({360, 600});
    click("Настройки");
    QQuickItem& clear = get("Очистить избранное");
    click(clear);
    const QPoint yes = aimAt(get("Да"));
    // The narrow window puts the "Да" button over the one that raised the question. Without that
    // overlap the quick taps below would prove nothing.
    ASSERT_TRUE(clear.contains(clear.mapFromScene(yes)));
    press(Qt::Key_Escape);

    // The first tap raises the question, and the next two land on its "Да" but must be ignored.
    tapQuickly(GetParam(), {yes, yes, yes});
    EXPECT_EQ(message(), "Хотите очистить избранное?");
    EXPECT_EQ(rowsOf(Library::path).size(), 2);

    click("Да");
    EXPECT_EQ(rowsOf(Library::path).size(), 0);
}

TEST_P(DoubleTapTest, ChoosesOnce) {
    openTab("Каталог");
    // The callback runs between the taps and waits for the favourites, so the second tap falls on
    // a page that has already changed.
    doubleTap(GetParam(), get("Альфа"), [this] { get("Первая"); });
    expectPlaying("Альфа", "/alpha", 400);

    doubleTap(GetParam(), get("Вторая"));
    // One choice for "Альфа" and one for "Вторая"; a double tap counted twice would give at least
    // 3.
    EXPECT_EQ(choices(), 2);
}

TEST_P(DoubleTapTest, OpensOneFolder) {
    sandbox::writeFile(sandbox::path("Pictures/outer/inner/text.txt"), "");
    click("Добавить станцию");
    click("Логотип");
    doubleTap(GetParam(), get("outer"));
    EXPECT_EQ(textOf("Путь"), sandbox::path("Pictures/outer"));

    doubleTap(GetParam(), get("Вверх"));
    // Here both taps count: from Pictures/outer the first leads to Pictures and the second to the
    // sandbox's root. The slash is added because that path ends in one.
    EXPECT_EQ(textOf("Путь") + '/', sandbox::path(""));
}

TEST_P(DoubleTapTest, LeavesOtherQuickPressesAlone) {
    tapQuickly(GetParam(), {aimAt(get("Первая")), aimAt(get("Вторая"))});
    expectPlaying("Вторая", "/beta", 800);

    click("Настройки");
    // A switch answers both taps, so it is on between them and off again afterwards.
    doubleTap(GetParam(), get("Автозапуск"), [this] { EXPECT_TRUE(settings.Autorun()); });
    EXPECT_FALSE(settings.Autorun());

    click("Назад");
    click("Добавить станцию");
    type("Название", "Радио Тон");
    const QPoint firstWord = get("Название").mapToScene({24, 22}).toPoint();
    tapQuickly(GetParam(), {firstWord, firstWord});
    EXPECT_FALSE(waitUntil([this] { return shows("Вставить"); }, 1500ms)) << "it is no long press";
    EXPECT_EQ(get("Название").property("selectedText").toString(), GetParam() == Pointer::Mouse ? "Радио" : "");
}

TEST_F(GesturesTest, AHeldKeyActivatesOnceAndStillMovesAndTypes) {
    get("Первая").forceActiveFocus();
    hold(Qt::Key_Down);
    int expected = 0;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        hold(key);
        EXPECT_EQ(choices(), ++expected);
    }

    press(Qt::Key_Menu);
    // The repeats after the removal must not close the message that it brings up.
    hold(Qt::Key_Return);
    EXPECT_EQ(takeMessage(), "Станция успешно удалена из списка избранных станций!");
    EXPECT_EQ(rows(), QStringList{"Первая"});
    EXPECT_EQ(choices(), expected);

    get("Добавить станцию").forceActiveFocus();
    hold(Qt::Key_Space);
    type("Название", "a");
    hold(Qt::Key_Space);
    // The held key types six spaces after the "a". The held Left key then takes the cursor from 7
    // back to 1.
    EXPECT_EQ(textOf("Название"), "a      ");
    hold(Qt::Key_Left);
    EXPECT_EQ(get("Название").property("cursorPosition"), 1);
}

} // namespace
