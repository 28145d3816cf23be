#pragma once

#include <string_view>

namespace platform {

/// Names a class, so that a page can be asked for without including it.
struct TypeName {
    std::string_view FullName;

    bool operator==(const TypeName&) const = default;
};

} // namespace platform
