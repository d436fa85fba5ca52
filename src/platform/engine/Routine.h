#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace vusk {

class RunningRoutine;

/// A coroutine that waits on the frame loop. It does nothing until a `Behaviour` starts it or
/// another routine awaits it. Take its arguments by value, and never make a capturing lambda one:
/// both would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            auto await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it at once, as a part of the awaiting one.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise() = {caller.promise().running, caller};
        return frame;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

/// A started routine and what it waits for. The engine resumes it; others hold a `RoutineHandle`.
class RunningRoutine {
public:
    struct Wait {
        std::int64_t frame = 0;
        double gameTime = 0;
        double realTime = 0;
        std::function<bool()> condition;
    };

    explicit RunningRoutine(Routine routine);

    bool IsOver() const { return isOver; }
    void ResumeIfDue(std::int64_t frame, double gameTime, double realTime);
    void Suspend(std::coroutine_handle<> at, Wait until);
    /// A routine that is stopped from within runs on to its next wait and ends there.
    void Stop();

private:
    std::optional<Routine> root;
    std::coroutine_handle<> innermost;
    Wait wait;
    bool isExecuting = false;
    bool isOver = false;
};

/// Lets the starter of a routine stop it early. An empty or outlived handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : routine(std::move(started)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// Waits that many frames; not at all for 0 or less.
struct Frames {
    int count = 1;

    bool await_ready() const { return count <= 0; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits on game time, and at least until the next frame.
struct Seconds {
    double duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits on real time, and at least until the next frame.
struct RealSeconds {
    double duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits until a condition holds, asking now and then once a frame.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Lets a routine wait for a callback:
///
///     Pending<bool> login;
///     playerManager->Login(login.Callback());
///     if (co_await login) ...
template <class T = std::monostate>
class Pending {
public:
    /// The first call gives the answer. It may come after the routine is gone.
    auto Callback() const {
        return [slot = answer](auto&&... values) {
            if (!*slot) slot->emplace(std::forward<decltype(values)>(values)...);
        };
    }

    bool await_ready() const { return answer->has_value(); }
    void await_suspend(Routine::Frame frame) const {
        Until{[slot = answer] { return slot->has_value(); }}.await_suspend(frame);
    }
    T await_resume() const { return **answer; }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace vusk
