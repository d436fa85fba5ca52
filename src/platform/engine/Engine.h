#pragma once

#include <array>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inbox.h"
#include "platform/engine/ServiceContainer.h"

namespace vusk {

class Clock;

/// The clocks as they stood when the frame began, in seconds.
struct FrameTimes {
    std::int64_t frame = 0;
    double game = 0;
    double gameDelta = 0;
    double real = 0;
    double realDelta = 0;
};

/// How often the game wants to be run and drawn. Whoever drives the frames obeys it.
struct FramePacing {
    int targetFrameRate = 60;
    int renderInterval = 1;  // Every n-th frame is drawn.
    int verticalSyncCount = 0;
};

/// One running game: its frame loop, clocks, chance, scene and services. `Time`, `Random`, `Inject`
/// and `Spawn` speak to the current engine, which is the one last made or stepped on this thread;
/// so a process may run several games side by side.
class Engine {
public:
    Engine(const Clock& clock, std::uint64_t seed);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool IsRunning();
    void MakeCurrent();

    /// Finished I/O, fixed steps, `Start` of new objects, updates, routines, late updates, deferred
    /// destruction, drawing. In the background only I/O is delivered.
    void RunFrame();
    /// Destroys the scene and then the services.
    void Shutdown();

    void SetInBackground(bool value);
    bool IsInBackground() const { return isInBackground; }

    ServiceContainer& Services() { return services; }
    const std::shared_ptr<Inbox>& GetInbox() const { return inbox; }
    const FrameTimes& Times() const { return times; }
    const Clock& DeviceClock() const { return clock; }
    std::uint64_t NextRandomBits() { return randomSource(); }
    std::shared_ptr<void>& Slot(TypeKey key) { return perGame[key]; }

    void Adopt(std::unique_ptr<Behaviour> behaviour);
    Behaviour* Find(const std::function<bool(Behaviour&)>& matches) const;

    /// How fast game time runs; 0 stops it.
    double timeScale = 1;
    FramePacing pacing;

    /// True on going to the background, false on coming back.
    Event<bool> OnApplicationPause;
    Event<bool> OnApplicationFocus;
    Event<> OnApplicationQuit;
    /// The last thing in a frame.
    Event<> OnDraw;

private:
    friend class Behaviour;

    void EnterScene(Behaviour& behaviour);
    void LeaveScene(const Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour) { starting.emplace_back(&behaviour); }
    void QueueDestruction(Behaviour& behaviour) { doomed.emplace_back(&behaviour); }
    void Release(const Behaviour& behaviour);
    std::shared_ptr<RunningRoutine> AddRoutine(Routine routine);

    void AdvanceTime();
    void RunFixedSteps();
    void StartNewBehaviours();
    void RunPhase(Behaviour::Phase phase, void (Behaviour::*hook)());
    void ResumeRoutines();
    void DestroyDoomed();

    const Clock& clock;
    TimeSpan startedAt;
    FrameTimes times;
    double unsteppedTime = 0;
    bool isInBackground = false;
    std::mt19937_64 randomSource;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::unordered_map<TypeKey, std::shared_ptr<void>> perGame;
    ServiceContainer services;

    std::uint64_t lastSceneOrder = 0;
    std::map<std::uint64_t, Behaviour*> scene;
    std::unordered_map<const Behaviour*, std::unique_ptr<Behaviour>> owned;
    std::vector<Handle<Behaviour>> starting;
    std::array<std::vector<Handle<Behaviour>>, Behaviour::PhaseCount> phases;
    std::vector<Handle<Behaviour>> doomed;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace vusk
