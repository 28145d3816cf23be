/*
 * Checks a SQLite-backed station table from two sides: changes go through StationStore, while raw
 * SQL helpers prepare the file or read the result back. Most tests begin with openWithTable(), and
 * those about creating or taking over a table call CreateTable() themselves. Stores work on real
 * files in the sandbox, so a second connection, an attached database or a damaged file can take
 * part.
 */
#include "model/StationStore.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"

using ClassLibrary::Model::StationStore;
using platform::DatabaseError;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class StationStoreTest : public testing::Test {
protected:
    StationStore openWithTable() const {
        // Inserting an empty list is done for its side effect: the table exists afterwards, and
        // tests can insert without calling CreateTable().
        insertInto(path, {});
        return StationStore::Open(path);
    }

    const QString path = sandbox::path("stations.sqlite");
};

TEST_F(StationStoreTest, CreatesTheTableOnceAndNothingElse) {
    openWithTable().CreateTable();

    // SQLite adds sqlite_sequence by itself for an autoincrement key, so it is left out. Any
    // further table or index would show up as extra output.
    EXPECT_EQ(sqlite(path, "select sql from sqlite_master where name != 'sqlite_sequence'"),
              R"(CREATE TABLE "Station" ("Id" integer primary key autoincrement not null, "Rtitle" varchar, )"
              R"("Rimg" varchar, "Rvis" varchar, "Rweb" varchar, "Rlink1" varchar, "Rbit1" varchar, )"
              R"("Rlink2" varchar, "Rbit2" varchar, "Rlink3" varchar, "Rbit3" varchar))");
}

TEST_F(StationStoreTest, TakesOverAFileWithMissingColumns) {
    // The old table differs in column order, in the case of rlink1 and in the missing type of
    // Rbit1. The values go in by position, so 7 is the Id and 96 the Rbit1, which must later read
    // back as the text 96.
    sqlite(path, "create table Station (Id integer primary key autoincrement not null, rlink1 varchar, Rbit1, "
                 "Rtitle varchar); insert into Station values (7, 'http://old/', 96, 'Старая')");

    auto store = StationStore::Open(path);
    store.CreateTable();
    store.Insert(station("Новая", "http://new/"));

    const auto rows = store.All();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(fieldsOf(rows[0]).join('|'), "Старая|<null>|<null>|<null>|http://old/|96|<null>|<null>|<null>|<null>");
    EXPECT_EQ(fieldsOf(rows[1]), fieldsOf(station("Новая", "http://new/")));
}

TEST_F(StationStoreTest, KeepsTableOrderAndNeverReusesAnId) {
    auto store = openWithTable();
    EXPECT_FALSE(store.First());
    Station row = station("A", "a");
    // Insert must ignore this Id: the row is stored as 1, so deleting by 99 further down removes
    // nothing.
    row.Id = 99;
    store.Insert(row);
    store.Insert(station("B", "b"));
    store.Insert(station("C", "c"));

    store.DeleteById(store.FirstByLink1("b"));
    store.DeleteById(row);
    EXPECT_EQ(titlesIn(path), (QStringList{"A", "C"}));
    EXPECT_EQ(store.First()->Id, 1);
    EXPECT_THROW(store.DeleteById(std::nullopt), platform::Error);

    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0);
    store.Insert(row);
    // Ids 1 to 3 were given out, and autoincrement remembers that even after the table is emptied,
    // so the next is 4.
    EXPECT_EQ(store.First()->Id, 4);
}

TEST_F(StationStoreTest, FindsALinkOnlyByItsExactText) {
    // Null and empty are different links here, and null must find its own row, which a plain SQL
    // "=" would not do. The last link has a NUL inside; if it were cut there, the final lookup of
    // "a" would find it.
    const std::vector<platform::Text> links{
        std::nullopt, "", "http://a/", "HTTP://A/", "' or '1' = '1", "http://%", QString("a") + QChar(0) + "б"};
    auto store = openWithTable();
    for (const auto& link : links) {
        Station row;
        row.Rlink1 = link;
        store.Insert(row);
    }

    for (const auto& link : links) {
        EXPECT_EQ(store.CountByLink1(link), 1);
        EXPECT_EQ(store.FirstByLink1(link)->Rlink1, link);
    }
    EXPECT_FALSE(store.FirstByLink1("a"));
}

TEST_F(StationStoreTest, ATransactionCoversAnAttachedFile) {
    const QString other = sandbox::path("it's other.sqlite");
    insertInto(path, {station("A", "a")});
    insertInto(other, {station("B", "b")});
    auto first = StationStore::Open(path);
    auto second = first.Attach(other);

    // The rollback pass comes first because it leaves A and B in place for the commit pass. The
    // inner scope ends the transaction before the files are read.
    for (const bool commit : {false, true}) {
        {
            auto transaction = first.BeginTransaction();
            first.DeleteAll();
            second.Insert(station("C", "c"));
            if (commit)
                transaction.Commit();
        }
        EXPECT_EQ(titlesIn(path), commit ? QStringList() : QStringList{"A"});
        EXPECT_EQ(titlesIn(other), commit ? (QStringList{"B", "C"}) : QStringList{"B"});
    }
}

TEST_F(StationStoreTest, FailsWithSqlitesMessageAndLeavesTheFile) {
    auto locker = openWithTable();
    {
        // Nothing has been written in this transaction yet, so the other connection is locked out
        // by its mere beginning.
        const auto lock = locker.BeginTransaction();
        EXPECT_THAT([&] { StationStore::Open(path).Insert({}); },
                    ThrowsMessage<DatabaseError>(HasSubstr("database is locked")));
    }
    locker.Close();
    locker.Close();
    EXPECT_THROW(locker.Count(), platform::Error);

    const QByteArray rubbish(4096, 'x');
    sandbox::writeFile(path, rubbish);
    EXPECT_THAT([&] { StationStore::Open(path).CreateTable(); },
                ThrowsMessage<DatabaseError>(HasSubstr("stations.sqlite: file is not a database")));
    EXPECT_EQ(sandbox::readFile(path), rubbish);

    EXPECT_THAT([&] { StationStore::Open(path + "/inside"); },
                ThrowsMessage<DatabaseError>(HasSubstr("unable to open database file")));
}

} // namespace
