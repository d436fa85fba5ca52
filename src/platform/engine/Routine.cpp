/*
 * Runs coroutines on the frame loop. A wait records the earliest frame and times, or a condition,
 * in the `RunningRoutine`, and `ResumeIfDue` continues the innermost suspended coroutine once all
 * of them are met. Stopping frees the root coroutine, at once or as soon as control has returned
 * from it.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"

namespace vusk {
namespace {

void Suspend(Routine::Frame frame, RunningRoutine::Wait wait) {
    frame.promise().running->Suspend(frame, std::move(wait));
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine) : root(std::move(routine)), innermost(root->frame) {
    root->frame.promise().running = this;
}

void RunningRoutine::ResumeIfDue(std::int64_t frame, double gameTime, double realTime) {
    if (isOver || frame < wait.frame || gameTime < wait.gameTime || realTime < wait.realTime)
        return;

    isExecuting = true;
    // The condition may itself stop the routine, so `isOver` is read again before resuming.
    if ((!wait.condition || wait.condition()) && !isOver) innermost.resume();
    isExecuting = false;
    if (isOver || root->frame.done()) Stop();
}

void RunningRoutine::Suspend(std::coroutine_handle<> at, Wait until) {
    innermost = at;
    wait = std::move(until);
}

void RunningRoutine::Stop() {
    isOver = true;
    // A coroutine must not be destroyed while it executes. Only the mark is set here, and
    // `ResumeIfDue` calls again afterwards.
    if (isExecuting) return;
    wait = {};
    // Moved out first: a local's destructor may come back here.
    const auto ended = std::move(root);
    // Moving from an optional leaves it engaged, so it is emptied explicitly.
    root.reset();
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

void Frames::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.frame = Time::Frame() + count});
}

void Seconds::await_suspend(Routine::Frame frame) const {
    // The frame bound makes even a duration of 0 wait for the next frame.
    Suspend(frame, {.frame = Time::Frame() + 1, .gameTime = Time::Game() + duration});
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.frame = Time::Frame() + 1, .realTime = Time::Real() + duration});
}

void Until::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.condition = condition});
}

}  // namespace vusk
