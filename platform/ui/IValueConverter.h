#pragma once

#include <QVariant>

namespace platform {

/// Stands between a property of a view model and the markup that is bound to it.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    virtual QVariant Convert(const QVariant& value) const = 0;
    virtual QVariant ConvertBack(const QVariant& value) const = 0;
};

} // namespace platform
