#pragma once

#include <QString>

#include <optional>

namespace platform {

/// A text that can be null. Null and empty are different values.
using Text = std::optional<QString>;

inline QString orEmpty(const Text& text) {
    return text.value_or(QString());
}

} // namespace platform
