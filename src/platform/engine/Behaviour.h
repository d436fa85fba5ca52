#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class Engine;

/// An object that lives in the game's scene: the engine calls its hooks and runs its routines. Make
/// one with `Spawn`, refer to it by `Handle` and end it with `Destroy`.
///
/// Switching it inactive drops its routines and pauses its hooks. Disabling it only pauses the
/// hooks.
class Behaviour : public Owner {
public:
    Behaviour();
    Behaviour(const Behaviour&) = delete;
    virtual ~Behaviour();

    virtual void SetActive(bool active);
    /// Its own switch, whatever its surroundings say.
    virtual bool IsActiveSelf() const { return isActive; }
    bool IsActive() const { return isActive; }

    void SetBehaviourEnabled(bool enabled);
    bool IsBehaviourEnabled() const { return isHooksEnabled; }
    bool IsActiveAndEnabled() const { return isActive && isHooksEnabled; }

    /// Runs the routine's first step at once. An inactive behaviour starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes effect at the end of the frame; until then the object is whole.
    void Destroy();
    bool IsDestroyPending() const { return isDestroyPending; }

protected:
    /// Enters the scene. `Awake` and the first `OnEnable` are separate so that a whole template can
    /// be awake before any of it is enabled.
    void RunAwake();
    bool IsAwake() const { return sceneOrder != 0; }
    void RefreshEnabled();
    void SetActiveState(bool active);
    /// Runs the last hooks; afterwards handles read as null.
    void RunTeardown();

private:
    friend class Engine;
    enum Phase : std::uint8_t { FixedPhase, UpdatePhase, LatePhase, PhaseCount };

    /// Once, at creation, active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update: in the first frame that it begins active and enabled.
    virtual void Start() {}
    // A hook that is not overridden takes itself off the engine's list at its first call.
    virtual void FixedUpdate() { usesPhase[FixedPhase] = false; }
    virtual void Update() { usesPhase[UpdatePhase] = false; }
    virtual void LateUpdate() { usesPhase[LatePhase] = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Ends the object and frees it.
    virtual void Dispose();

    Engine& homeEngine;
    std::vector<RoutineHandle> hostedRoutines;
    std::uint64_t sceneOrder = 0;  // 0 until it is awake.
    bool usesPhase[PhaseCount] = {true, true, true};
    bool isActive = true;
    bool isHooksEnabled = true;
    bool wasToldEnabled = false;
    bool isStartQueued = false;
    bool hasRunStart = false;
    bool isDestroyPending = false;
    bool isTornDown = false;
};

/// Hands a new behaviour to the running game's scene and wakes it.
void AddToScene(std::unique_ptr<Behaviour> behaviour);
/// The oldest behaviour in the running game's scene that `matches` accepts.
Behaviour* FindBehaviour(const std::function<bool(Behaviour&)>& matches);

/// Creates a behaviour. `Awake` and `OnEnable` have run when this returns.
template <std::derived_from<Behaviour> T, class... Args>
T& Spawn(Args&&... arguments) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& spawned = *behaviour;
    AddToScene(std::move(behaviour));
    return spawned;
}

enum class Inactive { Skip, Include };

/// The oldest behaviour of that class, or null. It walks the whole scene, so keep the answer.
template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
    return dynamic_cast<T*>(FindBehaviour([inactive](Behaviour& behaviour) {
        return (inactive == Inactive::Include || behaviour.IsActive()) &&
               dynamic_cast<T*>(&behaviour);
    }));
}

/// All behaviours of that class, oldest first.
template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    FindBehaviour([&](Behaviour& behaviour) {
        auto* match = dynamic_cast<T*>(&behaviour);
        if (match && (inactive == Inactive::Include || behaviour.IsActive()))
            found.push_back(match);
        return false;
    });
    return found;
}

}  // namespace vusk
