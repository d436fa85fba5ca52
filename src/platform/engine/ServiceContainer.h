#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

enum class Creation { Eager, OnFirstRequest };

/// Holds one instance of each service of a game.
///
/// A service whose class has a public `Initialize`, `FixedTick`, `Tick` or `LateTick` is created at
/// the start whatever its binding says, and has them called in the order of binding. A service that
/// is a `Behaviour` is spawned into the scene. Binding a key again replaces the earlier binding,
/// which is how a test swaps a service.
class ServiceContainer {
public:
    ServiceContainer() = default;
    ServiceContainer(const ServiceContainer&) = delete;
    ~ServiceContainer() { Clear(); }

    /// Binds a `Service` under each of `Keys`, or under its own class when none is given.
    template <class Service, class... Keys>
    void Bind(Creation creation = Creation::Eager) {
        BindFactory<Service, Keys...>(&Make<Service>, creation);
    }

    /// `factory` answers a `shared_ptr<Service>`, or a `Service&` that something else owns.
    template <class Service, class... Keys, class Factory>
    void BindFactory(Factory factory, Creation creation = Creation::Eager) {
        Binding& binding = Add(creation, [factory]() -> std::shared_ptr<void> {
            if constexpr (std::is_reference_v<decltype(factory())>)
                return {std::shared_ptr<void>(), static_cast<Service*>(&factory())};
            else return std::shared_ptr<Service>(factory());
        });
        AddHooks<Service>(binding);
        if constexpr (sizeof...(Keys) == 0) Expose<Service, Service>(binding);
        (Expose<Service, Keys>(binding), ...);
    }

    /// Binds an object that outlives the container.
    template <class Service, class... Keys>
    void BindInstance(Service& instance) {
        BindFactory<Service, Keys...>([&instance]() -> Service& { return instance; });
    }

    template <class Key>
    Key& Get() {
        return *static_cast<Key*>(detail::RequireService(this, TypeKey::Of<Key>()));
    }

    /// Null when nothing is bound under the key.
    void* Find(TypeKey key);

    /// Creates the eager services bound since the last call, and then initialises them.
    void Start();
    void FixedTick() { Run(&Binding::fixedTick); }
    void Tick() { Run(&Binding::tick); }
    void LateTick() { Run(&Binding::lateTick); }
    /// Frees the services, the youngest first.
    void Clear();

private:
    using Hook = void (*)(void* service);
    using Cast = void* (*)(void* service);

    struct Binding {
        Creation creation = Creation::Eager;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> instance;
        int keyCount = 0;
        bool isBeingMade = false;
        Hook initialize = nullptr;
        Hook fixedTick = nullptr;
        Hook tick = nullptr;
        Hook lateTick = nullptr;
    };

    struct Exposure {
        Binding* binding = nullptr;
        Cast cast = nullptr;
    };

    template <class Service>
    static decltype(auto) Make() {
        if constexpr (std::derived_from<Service, Behaviour>) return Spawn<Service>();
        else return std::make_shared<Service>();
    }

    template <class Service>
    static void AddHooks(Binding& binding) {
        if constexpr (requires(Service& s) { s.Initialize(); })
            binding.initialize = [](void* s) { static_cast<Service*>(s)->Initialize(); };
        if constexpr (requires(Service& s) { s.FixedTick(); })
            binding.fixedTick = [](void* s) { static_cast<Service*>(s)->FixedTick(); };
        if constexpr (requires(Service& s) { s.Tick(); })
            binding.tick = [](void* s) { static_cast<Service*>(s)->Tick(); };
        if constexpr (requires(Service& s) { s.LateTick(); })
            binding.lateTick = [](void* s) { static_cast<Service*>(s)->LateTick(); };
    }

    template <class Service, class Key>
    void Expose(Binding& binding) {
        Expose(TypeKey::Of<Key>(), binding,
               [](void* s) -> void* { return static_cast<Key*>(static_cast<Service*>(s)); });
    }

    Binding& Add(Creation creation, std::function<std::shared_ptr<void>()> make);
    void Expose(TypeKey key, Binding& binding, Cast cast);
    void* InstanceOf(Binding& binding);
    void Run(Hook Binding::*hook);

    std::vector<std::unique_ptr<Binding>> bindings;
    std::size_t startedCount = 0;
    std::vector<Binding*> creationOrder;
    std::unordered_map<TypeKey, Exposure> exposures;
};

}  // namespace vusk
