/*
 * Runs SQL over one SQLiteCpp connection and turns that library's exceptions into `DatabaseError`.
 * Parameters enter through `Binder` and result cells leave through `valueOf`. A `Transaction` only
 * sends begin, commit and rollback through the same `run`, so whatever else uses the shared
 * connection in the meantime becomes part of it.
 */
#include "platform/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace platform {
namespace {

DatabaseError errorOf(const QString& path, const SQLite::Exception& failure) {
    return {path, failure.what(), failure.getErrorCode() == SQLITE_BUSY};
}

struct Binder {
    SQLite::Statement& statement;
    int index;

    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(std::int64_t number) const { statement.bind(index, number); }
    void operator()(double number) const { statement.bind(index, number); }
    void operator()(const QString& text) const { statement.bind(index, text.toStdString()); }
};

Database::Value valueOf(const SQLite::Column& column) {
    if (column.isNull())
        return {};
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    // The text is fetched before its length because fetching it can convert the value. The
    // explicit length keeps text that contains a zero character whole.
    const char* const text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

} // namespace

Database::Database(const QString& path, std::chrono::milliseconds busyTimeout) : _path(path) {
    try {
        _connection = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, static_cast<int>(busyTimeout.count()));
    } catch (const SQLite::Exception& failure) {
        throw errorOf(_path, failure);
    }
}

// Defined here because the `unique_ptr` needs the complete `SQLite::Database`, which the header
// only declares.
Database::~Database() = default;

std::vector<Database::Row> Database::run(const QString& sql, const Row& parameters) {
    try {
        SQLite::Statement statement(*_connection, sql.toStdString());
        // SQLite counts parameters from 1, hence the increment before each bind: of {key, value},
        // the key gets 1 and the value 2.
        int index = 0;
        for (const Value& parameter : parameters)
            std::visit(Binder{statement, ++index}, parameter);

        std::vector<Row> rows;
        while (statement.executeStep()) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < statement.getColumnCount(); ++column)
                row.push_back(valueOf(statement.getColumn(column)));
        }
        return rows;
    } catch (const SQLite::Exception& failure) {
        throw errorOf(_path, failure);
    }
}

Transaction::Transaction(std::shared_ptr<Database> database) : _database(std::move(database)) {
    // Takes the write lock at once, so a competing writer is met here and not halfway through the
    // work.
    _database->run("begin immediate");
}

Transaction::~Transaction() {
    // After some errors SQLite has rolled back by itself, and then refuses to do it again.
    if (_database)
        ignoringFailures([this] { _database->run("rollback"); });
}

void Transaction::Commit() {
    // When this throws, the pointer is still set and the destructor rolls back.
    _database->run("commit");
    _database.reset();
}

} // namespace platform
