/*
 * Finds services by type key and makes them on demand. A lookup goes from the key to its exposure
 * and binding, makes the instance if there is none, and casts it to the key's type. `Start`
 * creates and then initialises what was bound since its last call, and the ticks run over the
 * started bindings in order of binding.
 */
#include "platform/engine/ServiceContainer.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vusk {

void* ServiceContainer::Find(TypeKey key) {
    const auto found = exposures.find(key);
    if (found == exposures.end()) return nullptr;
    const Exposure exposure = found->second;
    // The instance is stored only after `make` returns, so without this test two constructors that
    // need each other would recurse without end.
    if (exposure.binding->isBeingMade)
        Log::Fatal(fmt::format("A service is needed while it is being made: {}", key.describe()));
    return exposure.cast(InstanceOf(*exposure.binding));
}

void ServiceContainer::Start() {
    const std::size_t first = startedCount;
    // Fixed before anything is made: a service bound by a constructor or an `Initialize` is left
    // to the next call.
    const std::size_t end = bindings.size();
    for (std::size_t i = first; i < end; ++i) {
        Binding& binding = *bindings[i];
        const bool hasHooks =
            binding.initialize || binding.fixedTick || binding.tick || binding.lateTick;
        // A count of 0 means that later bindings have taken over all its keys, so it is not made.
        if (binding.keyCount > 0 && (hasHooks || binding.creation == Creation::Eager))
            InstanceOf(binding);
    }
    startedCount = end;
    // A second pass, so that the services of this batch have been created before the first
    // `Initialize` runs.
    for (std::size_t i = first; i < end; ++i) {
        const Binding& binding = *bindings[i];
        if (binding.instance && binding.initialize) binding.initialize(binding.instance.get());
    }
}

void ServiceContainer::Clear() {
    exposures.clear();
    for (; !creationOrder.empty(); creationOrder.pop_back()) creationOrder.back()->instance.reset();
    bindings.clear();
    startedCount = 0;
}

ServiceContainer::Binding& ServiceContainer::Add(Creation creation,
                                                 std::function<std::shared_ptr<void>()> make) {
    // Each binding has its own allocation, so pointers to it stay valid when the vector grows.
    return *bindings.emplace_back(std::make_unique<Binding>(Binding{creation, std::move(make)}));
}

void ServiceContainer::Expose(TypeKey key, Binding& binding, Cast cast) {
    Exposure& exposure = exposures[key];
    // A key that is new has no earlier binding to take it from.
    if (exposure.binding) --exposure.binding->keyCount;
    exposure = {&binding, cast};
    ++binding.keyCount;
}

void* ServiceContainer::InstanceOf(Binding& binding) {
    if (!binding.instance) {
        binding.isBeingMade = true;
        binding.instance = binding.make();
        binding.isBeingMade = false;
        // Recorded after `make` returns: if A's constructor asks for B, the order is B, A, and
        // `Clear` frees A while B still exists.
        creationOrder.push_back(&binding);
    }
    return binding.instance.get();
}

void ServiceContainer::Run(Hook Binding::*hook) {
    for (std::size_t i = 0; i < startedCount; ++i) {
        const Binding& binding = *bindings[i];
        if (binding.*hook && binding.instance) (binding.*hook)(binding.instance.get());
    }
}

ServiceContainer* detail::CurrentServices() {
    return Engine::IsRunning() ? &Engine::Current().Services() : nullptr;
}

void* detail::FindService(ServiceContainer* services, TypeKey key) {
    return services ? services->Find(key) : nullptr;
}

void* detail::RequireService(ServiceContainer* services, TypeKey key) {
    void* service = FindService(services, key);
    if (!service) Log::Fatal(fmt::format("No service is bound under {}", key.describe()));
    return service;
}

std::shared_ptr<void>& detail::PerGameSlot(TypeKey key) {
    return Engine::Current().Slot(key);
}

}  // namespace vusk
