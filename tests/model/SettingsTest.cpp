/*
 * Checks that settings keep their defaults and types, and that they stay whole when several
 * processes share them. Settings is the typed view, while container() reaches the raw values
 * beneath it, so a test can write through one and read through the other. Other processes are made
 * by fork() and judged by their exit status. They have to be started before the test itself reads
 * or writes a setting.
 */
#include "model/Settings.h"

#include "platform/storage/ApplicationData.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using ClassLibrary::Services::Settings;
using platform::ApplicationDataContainer;
using Value = ApplicationDataContainer::Value;

namespace {

ApplicationDataContainer& container() {
    return platform::ApplicationData::Current().LocalSettings();
}

/// A connection must not cross a fork, so a test starts its other processes before it touches the settings itself.
pid_t inAnotherProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    // The child leaves by _exit, so it neither returns into the test runner nor runs the exit
    // handlers inherited from the parent.
    if (child == 0)
        _exit(platform::succeeds(work) ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

bool succeeded(pid_t child) {
    // Starting from -1 makes a failed waitpid() count as failure. A status of 0 means a normal
    // exit with code 0; a process ended by a signal gives another value.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

TEST(SettingsTest, TheFirstReadStoresTheDefault) {
    Settings settings;
    // Creating the Settings object stores nothing; only the reads below do.
    EXPECT_FALSE(container().Lookup("popular"));

    EXPECT_FALSE(settings.Autorun());
    EXPECT_TRUE(settings.Popular());
    EXPECT_FALSE(settings.IsDarkTheme());
    EXPECT_EQ(settings.CurrentStation(), nullptr);
    EXPECT_EQ(settings.CurrentLink(), "");
    EXPECT_EQ(settings.CurrentLinkTitle(), "");
    EXPECT_EQ(settings.LastBackup(), "нет данных");
    EXPECT_EQ(settings.Volume(), 75.0);

    // currentStation is not in this table, although it was read above as a null pointer.
    const std::map<QString, Value> stored{{"autorun", false},
                                          {"popular", true},
                                          {"isDark", false},
                                          {"volume", 75.0},
                                          {"currentLink", QString()},
                                          {"currentLinkTitle", QString()},
                                          {"lastBackup", QString("нет данных")}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(container().Lookup(key), value) << key.toStdString();
}

TEST(SettingsTest, AValueOfAnotherTypeFailsTheRead) {
    container().Insert("isDark", QString("1"));
    container().Insert("volume", true);
    container().Insert("currentLink", 1.0);
    // No value is converted, not even the number 1.0 to a bool: a stored type that differs from
    // the expected one is an error.
    container().Insert("autorun", 1.0);
    container().Insert("currentStation", false);

    Settings settings;
    EXPECT_THROW(settings.IsDarkTheme(), platform::Error);
    EXPECT_THROW(settings.Volume(), platform::Error);
    EXPECT_THROW(settings.CurrentLink(), platform::Error);
    EXPECT_THROW(settings.Autorun(), platform::Error);
    EXPECT_THROW(settings.CurrentStation(), platform::Error);
}

TEST(SettingsTest, TheCurrentStationIsCompactJsonWithItsNulls) {
    RadioClass record;
    record.Rtitle = "Радио \"1\"";
    // An empty text and a missing one must stay distinct: this field is written as "" and the
    // unset ones as null.
    record.Rbit3 = "";
    Settings settings;
    settings.setCurrentStation(std::make_shared<RadioClass>(record));

    EXPECT_EQ(std::get<QString>(*container().Lookup("currentStation")),
              R"({"Rtitle":"Радио \"1\"","Rimg":null,"Rvis":null,"Rweb":null,"Rlink1":null,"Rbit1":null,)"
              R"("Rlink2":null,"Rbit2":null,"Rlink3":null,"Rbit3":""})");
    EXPECT_EQ(fieldsOf(*settings.CurrentStation()), fieldsOf(record));

    // One text is broken JSON, one is an array instead of an object, and one has a number where
    // text belongs.
    for (const char* const text : {"{", "[]", R"({"Rtitle":1})"}) {
        container().Insert("currentStation", QString(text));
        EXPECT_ANY_THROW(settings.CurrentStation()) << text;
    }
}

TEST(SettingsTest, TwoProcessesSeeEachOthersWrites) {
    const pid_t other = inAnotherProcess([] {
        Settings settings;
        // The child waits for the parent's title before it writes the volume, so the parent's
        // first read is certain to see the default of 75.
        while (settings.CurrentLinkTitle() != "вопрос")
            usleep(1000);
        settings.setVolume(37.5);
    });

    Settings settings;
    EXPECT_EQ(settings.Volume(), 75.0);
    settings.setCurrentLinkTitle("вопрос");
    ASSERT_TRUE(succeeded(other));
    // The parent has already read 75, so getting 37.5 shows that the value is read anew. Waiting
    // for the child first guarantees that its write is done.
    EXPECT_EQ(settings.Volume(), 37.5);
}

TEST(SettingsTest, ADefaultNeverOverwritesAnotherProcesssValue) {
    constexpr int keys = 500;
    const auto forEachKey = [](void (ApplicationDataContainer::*write)(const QString&, const Value&), bool value) {
        return inAnotherProcess([=] {
            for (int key = 0; key < keys; ++key)
                (container().*write)(QString::number(key), value);
        });
    };
    // The two processes race over the same 500 keys, yet either order must end in true. If false
    // comes first, Insert replaces it; if true comes first, InsertIfMissing leaves it alone.
    const pid_t reader = forEachKey(&ApplicationDataContainer::InsertIfMissing, false);
    const pid_t writer = forEachKey(&ApplicationDataContainer::Insert, true);
    ASSERT_TRUE(succeeded(reader));
    ASSERT_TRUE(succeeded(writer));

    for (int key = 0; key < keys; ++key)
        ASSERT_EQ(container().Lookup(QString::number(key)), Value(true));
}

TEST(SettingsTest, AWriterThatIsKilledLeavesEverySettingReadable) {
    constexpr int length = 100'000;
    for (int round = 0; round < 10; ++round) {
        // The name contains the round, so a file from an earlier round cannot end the wait too
        // soon.
        const QString started = sandbox::path(QString("started-%1").arg(round));
        const pid_t writer = inAnotherProcess([&started] {
            Settings settings;
            settings.setAutorun(true);
            for (int letter = 0;; ++letter) {
                // Each value repeats a single letter, so a mixture of two writes would show as a
                // second letter or a wrong length.
                settings.setCurrentLink(QString(length, QChar('a' + letter % 26)));
                // The parent is told after the fourth write, when full values are certain to be
                // stored. The loop has no end of its own and runs until the kill.
                if (letter == 3)
                    sandbox::writeFile(started, "yes");
            }
        });
        ASSERT_EVENTUALLY(!sandbox::readFile(started).isEmpty());
        kill(writer, SIGKILL);
        // Called only to collect the killed child; its result is false by design and is ignored.
        succeeded(writer);
    }

    Settings settings;
    const QString link = settings.CurrentLink();
    // Counts the first letter: all 100,000 must be the same, whichever write was the last to
    // finish.
    EXPECT_EQ(link.count(link.at(0)), length);
    EXPECT_TRUE(settings.Autorun());
}

} // namespace
