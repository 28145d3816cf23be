#include "platform/storage/ApplicationDataContainer.h"

#include <QDeadlineTimer>
#include <QThread>

namespace platform {
namespace {

using Value = ApplicationDataContainer::Value;

constexpr std::chrono::seconds busyTimeout{2};

// The column has no declared type, so SQLite keeps each value's own. It has no booleans: they are the integers.
struct ToColumn {
    Database::Value operator()(bool flag) const { return static_cast<std::int64_t>(flag); }
    Database::Value operator()(const auto& other) const { return other; }
};

struct FromColumn {
    Value operator()(std::int64_t flag) const { return flag != 0; }
    Value operator()(const auto& other) const { return other; }
};

} // namespace

ApplicationDataContainer::ApplicationDataContainer(const QString& path)
    : _database(std::make_shared<Database>(path, busyTimeout)) {
    useWriteAheadLog();
    _database->run("create table if not exists Setting (Key text primary key not null, Value) without rowid");
}

// With the log, a write is whole after a crash without waiting for the disk, and never holds up a reader.
void ApplicationDataContainer::useWriteAheadLog() {
    // When two processes switch a new file over together, SQLite fails one of them instead of making it wait.
    for (const QDeadlineTimer patience(busyTimeout);; QThread::msleep(2)) {
        try {
            _database->run("pragma journal_mode = wal");
            break;
        } catch (const DatabaseError& failure) {
            if (!failure.isBusy() || patience.hasExpired())
                throw;
        }
    }
    _database->run("pragma synchronous = normal");
}

std::optional<Value> ApplicationDataContainer::Lookup(const QString& key) {
    const auto rows = _database->run("select Value from Setting where Key = ?", {key});
    if (rows.empty())
        return std::nullopt;
    return std::visit(FromColumn(), rows.front().front());
}

void ApplicationDataContainer::Insert(const QString& key, const Value& value) {
    _database->run("insert or replace into Setting values (?, ?)", {key, std::visit(ToColumn(), value)});
}

void ApplicationDataContainer::InsertIfMissing(const QString& key, const Value& value) {
    _database->run("insert or ignore into Setting values (?, ?)", {key, std::visit(ToColumn(), value)});
}

} // namespace platform
