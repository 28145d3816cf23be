/*
 * Keeps stations in SQLite tables and builds its statements from `stationFields`, so the columns,
 * the inserted values and the selected ones share one order. `Open` makes the connection and
 * `Attach` gives a second store on it; the two differ only in the schema that `table` puts before
 * the name. Reads go through `select` or `count`, and each use of the connection passes
 * `database`, which refuses a closed store.
 */
#include "model/StationStore.h"

#include <QStringList>

using platform::Database;

namespace ClassLibrary::Model {
namespace {

constexpr std::chrono::milliseconds busyTimeout{100};

// "is", because "=" would never find the station whose link is null.
constexpr auto sameLink = R"(where "Rlink1" is ? collate binary)";
// Ascending `Id` is the order of insertion. The leading space lets it follow `sameLink` directly.
constexpr auto inTableOrder = R"( order by "Id")";

struct Column {
    QString name;
    QString type;

    QString declaration() const { return QString(R"("%1" %2)").arg(name, type); }
};

// `Id` comes first, then the strings in the order of `stationFields`.
std::vector<Column> columns() {
    std::vector<Column> all{{"Id", "integer primary key autoincrement not null"}};
    for (const auto& field : stationFields)
        all.push_back({field.name, "varchar"});
    return all;
}

/// `pattern` for each string column, with its name in place of %1.
QString forEachField(const QString& pattern) {
    // For example, the pattern ":%1" gives ":Rtitle, :Rimg, :Rvis" and so on.
    QStringList parts;
    for (const auto& field : stationFields)
        parts << pattern.arg(field.name);
    return parts.join(", ");
}

Database::Value toValue(const Text& text) {
    return text ? Database::Value(*text) : Database::Value();
}

// Expects the layout that `select` produces: the id, then one value for each entry of
// `stationFields`. A shorter row would be read past its end.
Station toStation(const Database::Row& values) {
    Station row;
    auto value = values.begin();
    if (const auto* const id = std::get_if<std::int64_t>(&*value))
        row.Id = static_cast<std::int32_t>(*id);
    for (const auto& field : stationFields) {
        // The iterator advances whether or not the value is a string, so a null column leaves its
        // member null without shifting the later ones.
        if (const auto* const text = std::get_if<QString>(&*++value))
            row.*field.member = *text;
    }
    return row;
}

std::optional<Station> firstOf(const std::vector<Station>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

} // namespace

StationStore::StationStore(std::shared_ptr<Database> database, QString schema)
    : _database(std::move(database)), _schema(std::move(schema)) {}

StationStore StationStore::Open(const QString& path) {
    // "main" is SQLite's own name for the file that a connection was opened with.
    return {std::make_shared<Database>(path, busyTimeout), "main"};
}

StationStore StationStore::Attach(const QString& path) {
    // The schema name is fixed, so a connection can hold just one attached file at a time: SQLite
    // refuses a name already in use.
    database()->run("attach database ? as second", {path});
    return {_database, "second"};
}

void StationStore::Close() {
    // Gives up only this store's share; a store made by `Attach` keeps the connection open.
    _database.reset();
}

void StationStore::CreateTable() {
    QStringList declarations;
    for (const Column& column : columns())
        declarations << column.declaration();
    database()->run(QString("create table if not exists %1 (%2)").arg(table(), declarations.join(", ")));

    // Starts from all columns and strikes out those present, so a table just created ends with
    // none missing.
    auto missing = columns();
    for (const auto& present : database()->run("select name from pragma_table_info('Station', ?)", {_schema})) {
        // SQLite ignores the case of column names, so "rtitle" counts as `Rtitle`.
        std::erase_if(missing, [&present](const Column& column) {
            return column.name.compare(std::get<QString>(present.front()), Qt::CaseInsensitive) == 0;
        });
    }
    if (missing.empty())
        return;

    // One transaction, so that the new columns arrive together.
    auto transaction = BeginTransaction();
    for (const Column& column : missing)
        database()->run(QString("alter table %1 add column %2").arg(table(), column.declaration()));
    transaction.Commit();
}

platform::Transaction StationStore::BeginTransaction() {
    return platform::Transaction(database());
}

void StationStore::Insert(const Station& row) {
    Database::Row values;
    // The values carry no names: their order has to match the placeholders, which come from the
    // same array.
    for (const auto& field : stationFields)
        values.push_back(toValue(row.*field.member));
    database()->run(
        QString("insert into %1 (%2) values (%3)").arg(table(), forEachField(R"("%1")"), forEachField(":%1")), values);
}

// An empty optional throws, so the result of `First` can be passed on unchecked. An `Id` that
// matches no row is not reported.
void StationStore::DeleteById(const std::optional<Station>& row) {
    if (!row)
        throw platform::Error("there is no station to delete");
    database()->run(QString(R"(delete from %1 where "Id" = ?)").arg(table()), {std::int64_t{row->Id}});
}

void StationStore::DeleteAll() {
    database()->run("delete from " + table());
}

std::int32_t StationStore::Count() const {
    return count({}, {});
}

std::int32_t StationStore::CountByLink1(const Text& link) const {
    return count(sameLink, {toValue(link)});
}

std::optional<Station> StationStore::First() const {
    return firstOf(select(QString(inTableOrder) + " limit 1"));
}

std::optional<Station> StationStore::FirstByLink1(const Text& link) const {
    return firstOf(select(QString(sameLink) + inTableOrder + " limit 1", {toValue(link)}));
}

std::vector<Station> StationStore::All() const {
    return select(inTableOrder);
}

// Throws for a store that is closed, default-constructed or moved from.
const std::shared_ptr<Database>& StationStore::database() const {
    if (!_database)
        throw platform::Error("the station store is closed");
    return _database;
}

QString StationStore::table() const {
    return _schema + R"(."Station")";
}

std::int32_t StationStore::count(const QString& condition, const Database::Row& parameters) const {
    const auto rows = database()->run(QString("select count(*) from %1 %2").arg(table(), condition), parameters);
    // `count(*)` yields one row with one integer even for an empty table.
    return static_cast<std::int32_t>(std::get<std::int64_t>(rows.front().front()));
}

std::vector<Station> StationStore::select(const QString& clauses, const Database::Row& parameters) const {
    // The cast serves files made by other tools, where a bit rate may be a number. Without the table's name, SQLite
    // would take a column that is missing for a string.
    const QString fields = forEachField(R"(cast("Station"."%1" as text))");
    // `First` on the main file sends: select "Station"."Id", cast("Station"."Rtitle" as text), ...
    // from main."Station" order by "Id" limit 1. A null stays null through the cast.
    const QString sql = QString(R"(select "Station"."Id", %1 from %2 %3)").arg(fields, table(), clauses);
    std::vector<Station> rows;
    for (const Database::Row& values : database()->run(sql, parameters))
        rows.push_back(toStation(values));
    return rows;
}

} // namespace ClassLibrary::Model
