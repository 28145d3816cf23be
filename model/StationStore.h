#pragma once

#include "model/Records.h"
#include "platform/storage/Database.h"

#include <QScopeGuard>

namespace ClassLibrary::Model {

/// A connection to one of the two station files. Whatever the database refuses throws `platform::DatabaseError`.
class StationStore {
public:
    /// A closed store.
    StationStore() = default;
    StationStore(StationStore&&) = default;
    StationStore& operator=(StationStore&&) = default;

    /// Creates the file when it is missing.
    static StationStore Open(const QString& path);
    /// Opens a second file on this store's connection, so that one transaction covers both.
    StationStore Attach(const QString& path);
    void Close();

    /// Creates the table, or adds the columns that it lacks.
    void CreateTable();
    platform::Transaction BeginTransaction();

    /// The database gives the new row its `Id`.
    void Insert(const Station& row);
    void DeleteById(const std::optional<Station>& row);
    void DeleteAll();

    std::int32_t Count() const;
    std::int32_t CountByLink1(const Text& link) const;
    std::optional<Station> First() const;
    std::optional<Station> FirstByLink1(const Text& link) const;
    std::vector<Station> All() const;

private:
    StationStore(std::shared_ptr<platform::Database> database, QString schema);

    const std::shared_ptr<platform::Database>& database() const;
    QString table() const;
    std::int32_t count(const QString& condition, const platform::Database::Row& parameters) const;
    std::vector<Station> select(const QString& clauses, const platform::Database::Row& parameters = {}) const;

    std::shared_ptr<platform::Database> _database;
    QString _schema;
};

/// Opens `path` into a store that lives longer than the operation, and closes it again at the end of the scope.
[[nodiscard]] inline auto openInto(StationStore& store, const QString& path) {
    store = StationStore::Open(path);
    return qScopeGuard([&store] { store.Close(); });
}

} // namespace ClassLibrary::Model
