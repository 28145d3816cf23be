#pragma once

#include "platform/core/Text.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace platform {

/// How a text reaches the markup: null stays null.
inline QVariant toBindingValue(const Text& text) {
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

/// The role that holds an item's record itself, which is the data context of its row.
constexpr int dataContextRole = Qt::UserRole;

/// A fixed list of records for a list view. The item template sees the fields that are named here.
template <class Record>
class ItemsSource : public QAbstractListModel {
public:
    using Records = std::vector<std::shared_ptr<const Record>>;

    struct Field {
        const char* name;
        Text Record::*member;
    };

    ItemsSource(Records records, std::vector<Field> fields)
        : _records(std::move(records)), _fields(std::move(fields)) {}

    bool isEmpty() const { return _records.empty(); }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(_records.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role < dataContextRole)
            return {};
        const auto& record = _records.at(index.row());
        if (role == dataContextRole)
            return QVariant::fromValue(record);
        return toBindingValue((*record).*_fields.at(role - dataContextRole - 1).member);
    }

    QHash<int, QByteArray> roleNames() const override {
        int role = dataContextRole;
        QHash<int, QByteArray> names{{role, "dataContext"}};
        for (const Field& field : _fields)
            names[++role] = field.name;
        return names;
    }

private:
    Records _records;
    std::vector<Field> _fields;
};

} // namespace platform
