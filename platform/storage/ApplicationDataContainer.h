#pragma once

#include "platform/storage/Database.h"

#include <optional>

namespace platform {

/// Typed values by key in a file that several processes may use at once. Nothing is cached.
class ApplicationDataContainer {
public:
    using Value = std::variant<std::monostate, bool, double, QString>;

    explicit ApplicationDataContainer(const QString& path);

    /// None when the key is missing.
    std::optional<Value> Lookup(const QString& key);
    void Insert(const QString& key, const Value& value);
    /// Leaves a value alone that is there already, even one that another process has just written.
    void InsertIfMissing(const QString& key, const Value& value);
    /// Other processes see the writes made during its life all together, or not at all.
    Transaction BeginTransaction() { return Transaction(_database); }

    /// The value that was read under `key` as a `T`. Fails when it has another type.
    template <class T>
    T unbox(const QString& key, const Value& value) const {
        if (const T* const typed = std::get_if<T>(&value))
            return *typed;
        throw DatabaseError(_database->path(), QString("the setting \"%1\" holds a value of another type").arg(key));
    }

private:
    void useWriteAheadLog();

    std::shared_ptr<Database> _database;
};

} // namespace platform
