#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace platform {

/// The inversion-of-control container: one instance of each registered type, created on the first request.
class Container {
public:
    static Container& Default();

    template <class Interface>
    void Register(std::function<std::shared_ptr<Interface>()> factory) {
        _entries.try_emplace(typeid(Interface), Entry{std::move(factory), nullptr});
    }

    /// Registers a class as itself. Its constructor is given the container's instances of `Dependencies`.
    template <class Class, class... Dependencies>
    void Register() {
        Register<Class>([&] { return std::make_shared<Class>(this->GetInstance<Dependencies>()...); });
    }

    template <class T>
    T& GetInstance() {
        return *static_cast<T*>(instanceOf(typeid(T)));
    }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };

    void* instanceOf(std::type_index type);

    std::map<std::type_index, Entry> _entries;
};

class ServiceLocator {
public:
    static void SetLocatorProvider(std::function<Container&()> provider);
    static Container& Current();
};

} // namespace platform
