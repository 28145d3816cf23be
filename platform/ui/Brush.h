#pragma once

#include <QColor>

#include <memory>

namespace platform {

namespace Colors = QColorConstants;

struct SolidColorBrush {
    QColor Color;
};

/// Brushes are compared by identity.
using BrushPtr = std::shared_ptr<const SolidColorBrush>;

} // namespace platform
