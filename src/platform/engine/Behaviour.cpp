/*
 * Carries a scene object through its life: awake, enabled and disabled, torn down, freed. Switches
 * only set flags and then call RefreshEnabled, which compares the outcome with what the object was
 * last told and calls a hook only on a change. Lists and ownership stay with the engine that was
 * current at construction.
 */
#include "platform/engine/Behaviour.h"

#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vusk {

Behaviour::Behaviour() : homeEngine(Engine::Current()) {}

Behaviour::~Behaviour() {
    StopAllRoutines();
    homeEngine.LeaveScene(*this);
}

void Behaviour::SetActive(bool active) {
    SetActiveState(active);
}

void Behaviour::SetActiveState(bool active) {
    if (isActive == active) return;
    isActive = active;
    // Before OnDisable runs, so that hook finds the routines already stopped and cannot start new
    // ones.
    if (!active) StopAllRoutines();
    RefreshEnabled();
}

void Behaviour::SetBehaviourEnabled(bool enabled) {
    isHooksEnabled = enabled;
    RefreshEnabled();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (isTornDown) return {};
    if (!isActive) {
        Log::Warning("A routine cannot start on an inactive object: {}", typeid(*this).name());
        return {};
    }
    const auto running = homeEngine.AddRoutine(std::move(routine));
    std::erase_if(hostedRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    // Listed before its first step, so a step that deactivates this object stops its own routine
    // too.
    hostedRoutines.emplace_back(running);

    const FrameTimes& now = homeEngine.Times();
    running->ResumeIfDue(now.frame, now.game, now.real);
    return RoutineHandle(running);
}

void Behaviour::StopAllRoutines() {
    // The list is emptied first, so that whatever a stop sets off cannot change the list being
    // walked.
    for (const RoutineHandle& routine : std::exchange(hostedRoutines, {})) routine.Stop();
}

void Behaviour::Destroy() {
    if (!std::exchange(isDestroyPending, true)) homeEngine.QueueDestruction(*this);
}

void Behaviour::RunAwake() {
    if (sceneOrder != 0) return;
    // Entered first, so that Awake can already find this object in the scene.
    homeEngine.EnterScene(*this);
    Awake();
}

void Behaviour::RefreshEnabled() {
    const bool shouldRun = sceneOrder != 0 && !isTornDown && IsActiveAndEnabled();
    // The new state is stored before the hook runs, so a hook that flips a switch again is
    // compared with the right state.
    if (std::exchange(wasToldEnabled, shouldRun) == shouldRun) return;
    if (!shouldRun) return OnDisable();

    // Disabling and enabling again before the start pass does not queue it twice.
    if (!hasRunStart && !std::exchange(isStartQueued, true)) homeEngine.QueueStart(*this);
    OnEnable();
}

void Behaviour::RunTeardown() {
    // Set first: it makes RefreshEnabled below see a stopped object and call OnDisable if it was
    // enabled, and it bars new routines. These hooks cannot wait for the destructor, where the
    // derived class is already gone.
    if (std::exchange(isTornDown, true)) return;
    StopAllRoutines();
    RefreshEnabled();
    if (sceneOrder != 0) OnDestroy();
    EndLifetime();
}

void Behaviour::Dispose() {
    RunTeardown();
    // Frees this object if the engine owns it, so nothing may follow.
    homeEngine.Release(*this);
}

void AddToScene(std::unique_ptr<Behaviour> behaviour) {
    Engine::Current().Adopt(std::move(behaviour));
}

Behaviour* FindBehaviour(const std::function<bool(Behaviour&)>& matches) {
    return Engine::Current().Find(matches);
}

}  // namespace vusk
