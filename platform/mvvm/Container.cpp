/*
 * Creates the registered instances on request and keeps the provider through which
 * `ServiceLocator` finds its container; that provider must be set before `Current` is called.
 */
#include "platform/mvvm/Container.h"

#include "platform/core/Errors.h"

namespace platform {
namespace {

std::function<Container&()>& locatorProvider() {
    static std::function<Container&()> provider;
    return provider;
}

} // namespace

Container& Container::Default() {
    static Container container;
    return container;
}

void* Container::instanceOf(std::type_index type) {
    const auto found = _entries.find(type);
    if (found == _entries.end())
        throw Error(QString("the type %1 is not registered").arg(type.name()));
    Entry& entry = found->second;
    // The factory may come back here for its dependencies; `entry` stays valid, as a map does not
    // move its elements.
    if (!entry.instance)
        entry.instance = entry.factory();
    return entry.instance.get();
}

void ServiceLocator::SetLocatorProvider(std::function<Container&()> provider) {
    locatorProvider() = std::move(provider);
}

Container& ServiceLocator::Current() {
    return locatorProvider()();
}

} // namespace platform
