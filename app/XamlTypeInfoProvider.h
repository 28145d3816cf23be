#pragma once

#include "platform/ui/Application.h"

#include <vector>

namespace TunevaleUWP {

/// Knows how to construct each page.
class XamlTypeInfoProvider {
public:
    XamlTypeInfoProvider();

    const platform::XamlType* find(platform::TypeName type) const;

private:
    std::vector<platform::XamlType> _types;
};

} // namespace TunevaleUWP
