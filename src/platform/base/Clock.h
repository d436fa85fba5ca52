#pragma once

#include <atomic>

#include "platform/base/DateTime.h"

namespace vusk {

/// The clocks of one machine. Everything that needs the time is handed one of these, so that a test
/// can play an hour in a moment.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment; it never jumps or runs backwards.
    virtual TimeSpan Monotonic() const = 0;
    /// What the machine believes, which its user can change at will.
    virtual DateTime UtcNow() const = 0;
    /// How far the machine's time zone is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;
};

/// The clocks of this computer.
class SystemClock final : public Clock {
public:
    TimeSpan Monotonic() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
};

/// Clocks that move only when they are told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow) { SetUtcNow(utcNow); }

    TimeSpan Monotonic() const override { return {elapsedTicks}; }
    DateTime UtcNow() const override { return DateTime::FromTicks(originTicks + elapsedTicks); }
    TimeSpan UtcOffset() const override { return {offsetTicks}; }

    void Advance(TimeSpan span) { elapsedTicks += span.ticks; }
    /// Sets the wall clock alone, as a user would; no time passes.
    void SetUtcNow(DateTime utcNow) { originTicks = utcNow.Ticks() - elapsedTicks; }
    void SetUtcOffset(TimeSpan offset) { offsetTicks = offset.ticks; }

private:
    std::atomic<std::int64_t> elapsedTicks = 0;
    std::atomic<std::int64_t> originTicks = 0;
    std::atomic<std::int64_t> offsetTicks = 0;
};

}  // namespace vusk
