#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <chrono>
#include <memory>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace platform {

/// Names the file and carries SQLite's message.
class DatabaseError : public Error {
public:
    DatabaseError(const QString& path, const QString& message, bool busy = false)
        : Error(path + ": " + message), _busy(busy) {}

    /// Another connection held the lock.
    bool isBusy() const { return _busy; }

private:
    bool _busy;
};

/// A connection to an SQLite file. Values reach a statement only as bound parameters.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, QString>;
    using Row = std::vector<Value>;

    /// Opens the file for reading and writing, and creates it when it is missing.
    Database(const QString& path, std::chrono::milliseconds busyTimeout);
    ~Database();

    /// Runs one statement and returns the rows that it yields.
    std::vector<Row> run(const QString& sql, const Row& parameters = {});

    const QString& path() const { return _path; }

private:
    QString _path;
    std::unique_ptr<SQLite::Database> _connection;
};

/// Takes back everything written during its life unless it is committed.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(std::shared_ptr<Database> database);
    ~Transaction();
    Transaction(Transaction&&) = default;

    void Commit();

private:
    std::shared_ptr<Database> _database;
};

} // namespace platform
