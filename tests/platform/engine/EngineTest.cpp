/*
 * Fixes the order and lifetime rules of the engine that the game code builds on. Behaviours,
 * routines and listeners write short notes into a shared trace, the tests advance frames by hand,
 * and the trace is then compared as a whole, so that a missing, extra or misplaced call fails. The
 * last tests cover services that need each other, two engines side by side and seeded random
 * numbers.
 */
#include <gmock/gmock.h>

#include "platform/engine/Random.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer final : public Behaviour {
public:
    explicit Tracer(Trace& trace) : trace(trace) {}

private:
    void Awake() override { trace.push_back("awake"); }
    void OnEnable() override { trace.push_back("enable"); }
    void Start() override { trace.push_back("start"); }
    void FixedUpdate() override { trace.push_back("fixed"); }
    void Update() override { trace.push_back("update"); }
    void LateUpdate() override { trace.push_back("late"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }

    Trace& trace;
};

// The wait and the note are taken by value because the routine outlives the call that starts it;
// references to temporaries would dangle after the first wait.
Routine NoteAfter(auto wait, Trace* trace, std::string note) {
    co_await wait;
    trace->push_back(note);
}

class EngineTest : public testing::Test {
protected:
    // Empties the trace as well, so the next check sees only what came later.
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the engine and so destroyed after it: a Tracer that ends with the engine can
    // still write here.
    Trace trace;
    TestEngine engine;
};

TEST_F(EngineTest, AFrameRunsInItsFixedOrder) {
    auto& tracer = Spawn<Tracer>(trace);
    engine.Step();
    EXPECT_THAT(Take(), ElementsAre("awake", "enable", "start", "update", "late"));

    const Owner listener;
    engine.GetEngine().OnDraw.Subscribe(&listener, [this] { trace.push_back("draw"); });
    engine.GetEngine().GetInbox()->Post([this] { trace.push_back("io"); });
    tracer.StartRoutine(NoteAfter(Frames{1}, &trace, "routine"));
    // Destruction waits for the end of the frame: the tracer still gets its updates and its
    // routine still runs, and only then do "disable" and "destroy" follow, ahead of drawing.
    tracer.Destroy();
    engine.Step();
    EXPECT_THAT(Take(), ElementsAre("io", "fixed", "update", "routine", "late", "disable",
                                    "destroy", "draw"));
}

TEST_F(EngineTest, AHandleLastsUntilTheEndOfTheFrameOfDestruction) {
    const Handle handle(&Spawn<Behaviour>());
    handle->Destroy();
    EXPECT_TRUE(handle);
    engine.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(FindInScene<Behaviour>(), nullptr);
}

TEST_F(EngineTest, StartWaitsUntilTheBehaviourIsActive) {
    auto& tracer = Spawn<Tracer>(trace);
    // Awake and OnEnable have already run while spawning, but Start has not. It comes once the
    // behaviour is active again, without a second "awake".
    tracer.SetActive(false);
    engine.Step(2);
    EXPECT_THAT(Take(), ElementsAre("awake", "enable", "disable"));
    tracer.SetActive(true);
    engine.Step();
    EXPECT_THAT(Take(), ElementsAre("enable", "start", "update", "late"));
}

TEST_F(EngineTest, DeactivatingDropsRoutinesButDisablingDoesNot) {
    auto& deactivated = Spawn<Behaviour>();
    auto& disabled = Spawn<Behaviour>();
    deactivated.StartRoutine(NoteAfter(Frames{1}, &trace, "deactivated"));
    disabled.StartRoutine(NoteAfter(Frames{1}, &trace, "disabled"));
    // Switching back on at once does not bring the routine back.
    deactivated.SetActive(false);
    deactivated.SetActive(true);
    disabled.SetBehaviourEnabled(false);
    engine.Step(2);
    EXPECT_THAT(trace, ElementsAre("disabled"));
}

TEST_F(EngineTest, GameTimeStandsStillInTheBackgroundWhileAnswersStillArrive) {
    auto& host = Spawn<Behaviour>();
    host.StartRoutine(NoteAfter(Seconds{5}, &trace, "game"));
    host.StartRoutine(NoteAfter(RealSeconds{5}, &trace, "real"));
    engine.GetEngine().SetInBackground(true);
    engine.GetEngine().GetInbox()->Post([this] { trace.push_back("io"); });
    engine.Run(10);
    EXPECT_THAT(Take(), ElementsAre("io"));

    // Both waits began together. The real one ran out in the background but resumes only now; the
    // game's has still all of its 5 seconds to go, hence the run of 5.1.
    engine.GetEngine().SetInBackground(false);
    engine.Step();
    EXPECT_THAT(Take(), ElementsAre("real"));
    engine.Run(5.1);
    EXPECT_THAT(Take(), ElementsAre("game"));
}

// The copy of the pending answer shares its state with the one the test keeps, so calling that
// one's callback wakes this routine.
Routine Nest(Trace* trace, Pending<std::string> answer) {
    co_await NoteAfter(Frames{2}, trace, "inner");
    trace->push_back(co_await answer);
}

TEST_F(EngineTest, ARoutineAwaitsRoutinesAndCallbacks) {
    const Pending<std::string> answer;
    const RoutineHandle routine = Spawn<Behaviour>().StartRoutine(Nest(&trace, answer));
    engine.Step();
    EXPECT_THAT(trace, IsEmpty());
    engine.Step(3);
    answer.Callback()("first");
    // Only the first answer counts; a later one is ignored.
    answer.Callback()("second");
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("inner", "first"));
    EXPECT_FALSE(routine.IsRunning());
}

Routine DeactivateOwnHost(Behaviour* host, Trace* trace) {
    co_await Frames{1};
    // Drops this very routine, which can only end at a wait: the next line still runs, the one
    // after the wait does not.
    host->SetActive(false);
    trace->push_back("goes on");
    co_await Frames{1};
    trace->push_back("never");
}

TEST_F(EngineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    auto& host = Spawn<Behaviour>();
    host.StartRoutine(DeactivateOwnHost(&host, &trace));
    engine.Step(3);
    EXPECT_THAT(trace, ElementsAre("goes on"));
}

TEST_F(EngineTest, AListenerMayChangeTheEventThatIsCallingIt) {
    auto event = std::make_unique<Event<int>>();
    const Owner first;
    auto doomed = std::make_unique<Owner>();
    // While the event is calling, this listener adds another, destroys the owner of the second and
    // then the event itself. The new one is not called in this round, the ownerless one is
    // skipped, and the third still receives its 7.
    event->Subscribe(&first, [&] {
        event->Subscribe(&first, [this] { trace.push_back("too late"); });
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [this] { trace.push_back("dead"); });
    event->Subscribe(&first, [this](int value) { trace.push_back(std::to_string(value)); });
    (*event)(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

struct Pong;
struct Ping {
    void Initialize();
    Inject<Pong> pong;
};
struct IPong {
    virtual ~IPong() = default;
};
struct Pong : Owner, IPong {
    void Tick() { ++ticks; }
    Inject<Ping> ping;
    int ticks = 0;
};
// Stands below Pong because it needs the complete type.
void Ping::Initialize() {
    pong->ticks = 100;
}

TEST_F(EngineTest, ServicesMayNeedEachOtherAndAreOneUnderAllTheirKeys) {
    engine.Services().Bind<Ping>();
    engine.Services().Bind<Pong, Pong, IPong>(Creation::OnFirstRequest);
    engine.Services().Start();
    engine.Step(2);
    // Initialize has set 100 before the first tick, and two frames add one each. Were a tick to
    // come earlier, it would be overwritten.
    EXPECT_EQ(engine.Get<Pong>().ticks, 102);
    EXPECT_EQ(&engine.Get<IPong>(), &engine.Get<Pong>());
    EXPECT_EQ(&*engine.Get<Pong>().ping, &engine.Get<Ping>());
}

TEST_F(EngineTest, TwoGamesSideBySideShareNothing) {
    engine.Services().Bind<Pong>();
    // Bound to the engine that is current now, and stays with it after the second one takes over.
    const Inject<Pong> ofFirst;
    PerGame<int>() = 1;

    TestEngine second;
    EXPECT_EQ(PerGame<int>(), 0);
    EXPECT_EQ(Inject<Pong>().Find(), nullptr);
    EXPECT_NE(ofFirst.Find(), nullptr);
}

TEST(RandomTest, TheSeedDecidesEveryDraw) {
    const auto draw = [](std::uint64_t seed) {
        // The engine has to live while the number is drawn, as it supplies the generator.
        const TestEngine engine(seed);
        return Random::NewGuid();
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
    // The form of a random UUID: the fixed 4 is its version, and 8, 9, a or b marks its variant.
    EXPECT_THAT(draw(3),
                testing::MatchesRegex(
                    "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace vusk::test
