#pragma once

#include <memory>
#include <source_location>

namespace vusk {

class ServiceContainer;

/// Stands for a type, which may be only forward-declared.
struct TypeKey {
    const char* (*describe)() = nullptr;

    template <class T>
    static TypeKey Of() {
        return {&Describe<T>};
    }

    bool operator==(const TypeKey&) const = default;

private:
    template <class T>
    static const char* Describe() {
        return std::source_location::current().function_name();
    }
};

namespace detail {
ServiceContainer* CurrentServices();
void* FindService(ServiceContainer* services, TypeKey key);
void* RequireService(ServiceContainer* services, TypeKey key);
std::shared_ptr<void>& PerGameSlot(TypeKey key);
}  // namespace detail

/// A service that a class uses, listed at the top of that class. It is looked up at first use, in
/// the game that was running when the class was made; so services may need each other, and a header
/// needs only a forward declaration.
template <class T>
class Inject {
public:
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!service) service = static_cast<T*>(detail::RequireService(services, TypeKey::Of<T>()));
        return *service;
    }

    /// Null when nothing is bound under `T`, or when no game is running.
    T* Find() const {
        if (!service) service = static_cast<T*>(detail::FindService(services, TypeKey::Of<T>()));
        return service;
    }

private:
    ServiceContainer* services = detail::CurrentServices();
    mutable T* service = nullptr;
};

/// The running game's only `T`, made at first use: what would otherwise be a static variable.
template <class T>
T& PerGame() {
    auto& slot = detail::PerGameSlot(TypeKey::Of<T>());
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

}  // namespace vusk

template <>
struct std::hash<vusk::TypeKey> {
    std::size_t operator()(vusk::TypeKey key) const {
        return std::hash<decltype(key.describe)>{}(key.describe);
    }
};
