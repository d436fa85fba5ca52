#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace vusk {

/// Tells whether an `Owner` still exists, for as long as anyone cares to ask.
class Lifetime {
public:
    bool IsAlive() const { return flag && *flag; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    std::shared_ptr<bool> flag;
};

/// Something that subscriptions, callbacks and handles can name, so that they end when it does.
class Owner {
public:
    Owner() { lifetime.flag = std::make_shared<bool>(true); }
    /// A copy is a new owner: nothing that names the original names it.
    Owner(const Owner& /*original*/) : Owner() {}
    Owner& operator=(const Owner& /*other*/) { return *this; }
    ~Owner() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return lifetime; }

protected:
    /// For an owner that is dead to the world before its memory is freed.
    void EndLifetime() { *lifetime.flag = false; }

private:
    Lifetime lifetime;
};

/// A weak pointer to an `Owner`: it reads as null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : object(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Guard(const Owner* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... arguments) {
        if (lifetime.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace vusk
