#pragma once

#include "platform/core/TypeName.h"

#include <optional>

namespace ClassLibrary::Model {

/// Sent by a page at the end of its construction, so that its view model refreshes what the page shows.
struct PageOpenedMessage {
    std::optional<platform::TypeName> PageType;
    bool GoBack = false;
};

} // namespace ClassLibrary::Model
