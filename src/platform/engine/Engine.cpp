/*
 * Drives one game frame by frame and owns its scene objects, routines and services. A spawned
 * object is adopted, woken and enabled at once, but joins the update lists only in the start pass,
 * when its Start is due. Destroy merely queues it, and the end of the frame tears it down and
 * frees it. Hooks may spawn, destroy and start routines at any point, so the lists are walked in
 * ways that allow for that.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"

namespace vusk {
namespace {

/// After a hitch or a stay in the background, game time moves on by no more than this.
constexpr double LongestFrameSeconds = 1.0 / 3;

// One for each thread, so games on different threads do not displace each other.
thread_local Engine* current = nullptr;

}  // namespace

Engine::Engine(const Clock& clock, std::uint64_t seed)
    : clock(clock), startedAt(clock.Monotonic()), randomSource(seed) {
    MakeCurrent();
}

// Makes this engine current while its parts go, since their destructors may ask for it, and then
// restores the one that was current before. If that was this engine, none is left.
Engine::~Engine() {
    Engine* previous = current == this ? nullptr : current;
    Shutdown();
    perGame.clear();
    current = previous;
}

Engine& Engine::Current() {
    if (!current) Log::Fatal("No game is running on this thread.");
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

void Engine::MakeCurrent() {
    current = this;
}

void Engine::RunFrame() {
    MakeCurrent();
    AdvanceTime();
    for (const auto& deliver : inbox->Take()) deliver();
    // In the background the clock and the inbox still move, but starts, routines and queued
    // destruction wait for the return.
    if (isInBackground) return;

    RunFixedSteps();
    StartNewBehaviours();
    services.Tick();
    RunPhase(Behaviour::UpdatePhase, &Behaviour::Update);
    // Between the updates and the late updates, so LateUpdate sees what the routines did in this
    // frame.
    ResumeRoutines();
    services.LateTick();
    RunPhase(Behaviour::LatePhase, &Behaviour::LateUpdate);
    // Before drawing, so that objects destroyed during this frame are gone when the draw handlers
    // run.
    DestroyDoomed();
    OnDraw();
}

void Engine::Shutdown() {
    MakeCurrent();
    inbox->Close();
    // Every last hook runs before anything is freed, since a hook may still call a service.
    while (!scene.empty()) scene.extract(std::prev(scene.end())).mapped()->RunTeardown();
    routines.clear();
    owned.clear();
    services.Clear();
}

void Engine::SetInBackground(bool value) {
    MakeCurrent();
    if (std::exchange(isInBackground, value) == value) return;
    // Gives the handlers below the real time of the switch; the next frame's realDelta then counts
    // from here.
    times.real = (clock.Monotonic() - startedAt).TotalSeconds();
    OnApplicationFocus(!value);
    OnApplicationPause(value);
}

void Engine::Adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* adopted = behaviour.get();
    // Owned before any hook runs. The pointer was taken beforehand because the move empties the
    // argument.
    owned.emplace(adopted, std::move(behaviour));
    adopted->RunAwake();
    adopted->RefreshEnabled();
}

Behaviour* Engine::Find(const std::function<bool(Behaviour&)>& matches) const {
    // The map is sorted by scene order, so the oldest comes first. An object that is torn down but
    // not yet freed is still listed, hence the lifetime check.
    for (const auto& [order, behaviour] : scene)
        if (behaviour->GetLifetime().IsAlive() && matches(*behaviour)) return behaviour;
    return nullptr;
}

void Engine::EnterScene(Behaviour& behaviour) {
    // Counts from 1, because 0 marks an object that is not awake.
    behaviour.sceneOrder = ++lastSceneOrder;
    scene.emplace(behaviour.sceneOrder, &behaviour);
}

void Engine::LeaveScene(const Behaviour& behaviour) {
    scene.erase(behaviour.sceneOrder);
}

void Engine::Release(const Behaviour& behaviour) {
    // Out of the table first, in case the destructor spawns or releases others.
    const auto released = owned.extract(&behaviour);
}

std::shared_ptr<RunningRoutine> Engine::AddRoutine(Routine routine) {
    return routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

void Engine::AdvanceTime() {
    const double real = (clock.Monotonic() - startedAt).TotalSeconds();
    times.realDelta = real - std::exchange(times.real, real);
    if (isInBackground) return;

    ++times.frame;
    // The cap comes before the scale: after a hitch of 2 seconds realDelta is 2, while gameDelta
    // is 1/3 at a timeScale of 1 and 1/6 at 0.5.
    times.gameDelta = std::min(times.realDelta, LongestFrameSeconds) * timeScale;
    times.game += times.gameDelta;
}

void Engine::RunFixedSteps() {
    // What is left below one step carries over to the next frame. If FixedDelta were 0.02, 0.05
    // seconds would give two steps and leave 0.01.
    for (unsteppedTime += times.gameDelta; unsteppedTime >= Time::FixedDelta;
         unsteppedTime -= Time::FixedDelta) {
        services.FixedTick();
        RunPhase(Behaviour::FixedPhase, &Behaviour::FixedUpdate);
    }
}

void Engine::StartNewBehaviours() {
    // The list grows while it is walked: what a `Start` creates starts in the same frame.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        // Copied out of the list, since Start may spawn and so reallocate it. It is null for an
        // object that has ended meanwhile.
        Behaviour* behaviour = starting[i];
        if (!behaviour) continue;
        // Cleared even when the object is switched off now, so that enabling it later queues it
        // again.
        behaviour->isStartQueued = false;
        if (!behaviour->IsActiveAndEnabled()) continue;

        behaviour->hasRunStart = true;
        // The only place where the phase lists grow. No phase is being walked here, which lets
        // RunPhase iterate over them directly.
        for (auto& phase : phases) phase.emplace_back(behaviour);
        behaviour->Start();
    }
    starting.clear();
}

void Engine::RunPhase(Behaviour::Phase phase, void (Behaviour::*hook)()) {
    auto& members = phases[phase];
    bool hasLeavers = false;
    for (const Handle<Behaviour>& member : members) {
        // A switched-off member is skipped but keeps its place for when it is enabled again.
        if (member && member->IsActiveAndEnabled()) (member.Get()->*hook)();
        hasLeavers = hasLeavers || !member || !member->usesPhase[phase];
    }
    // Spares the second pass over the list in the usual frame, when nobody leaves.
    if (!hasLeavers) return;
    std::erase_if(members,
                  [phase](const auto& member) { return !member || !member->usesPhase[phase]; });
}

void Engine::ResumeRoutines() {
    // Those that start during this pass have had their first step already.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        routines[i]->ResumeIfDue(times.frame, times.game, times.real);
    // Finished routines go only after the walk, so the indexes above stay valid.
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

void Engine::DestroyDoomed() {
    // Repeats until the queue stays empty, so what an OnDestroy dooms still goes in this frame. An
    // object already gone reads as null and is skipped.
    while (!doomed.empty())
        for (const Handle<Behaviour>& behaviour : std::exchange(doomed, {}))
            if (behaviour) behaviour->Dispose();
}

}  // namespace vusk
