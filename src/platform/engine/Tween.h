#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Owner.h"

namespace vusk {

class AnimationCurve;
class RunningTween;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The eased share for a `progress` from 0 to 1.
double EaseValue(Ease ease, double progress);

enum class LoopType {
    Restart,
    Yoyo,         // Every second loop runs backwards.
    Incremental,  // Each loop begins where the last one ended.
};

/// Lets the starter of a tween end it early. An empty or outlived handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> started) : tween(std::move(started)) {}

    bool IsPlaying() const;
    /// Leaves the value where it is and reports no completion.
    void Kill() const;
    /// Jumps to the end and reports the completion. An endless tween ends as its first loop does.
    void Complete() const;

private:
    std::weak_ptr<RunningTween> tween;
};

/// A value that moves over time, or a sequence of such moves:
///
///     Tween::To(0, 1, 0.3, [this](double alpha) { setOpacity(alpha); })
///         .Eased(Ease::OutSine).Then(Tween::Wait(1)).OnComplete([this] { Destroy(); }).Play(this);
///
/// It runs on game time from the next frame on, and ends with its owner. Unlike a routine it goes
/// on while the owner is inactive.
class Tween {
public:
    using Apply = std::function<void(double)>;
    static constexpr int Endless = -1;

    /// Eases with `OutQuad` unless told otherwise.
    static Tween To(double from, double to, double seconds, Apply apply);
    /// Swings out to `amount` and dies away to 0; `apply` gets that offset. `vibrato` is the number
    /// of swings a second, `elasticity` how far (0 to 1) they go to the other side.
    static Tween Punch(double amount, double seconds, Apply apply, int vibrato = 10,
                       double elasticity = 1);
    static Tween Wait(double seconds);
    static Tween Call(std::function<void()> action);

    /// Shapes the move that was added last.
    Tween& Eased(Ease ease);
    Tween& Eased(const AnimationCurve& curve);
    /// The same with any function from the progress to the share of the way.
    Tween& Shaped(std::function<double(double)> shape);
    /// Appends the moves of another tween, after its delay. Its loops and completion are not taken.
    Tween& Then(const Tween& next);
    /// The same, but they begin together with what was appended last.
    Tween& With(const Tween& other);
    /// Waits once, before the first loop.
    Tween& Delayed(double seconds);
    Tween& Looped(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> action);

    TweenHandle Play(const Owner* owner) const;

private:
    friend class RunningTween;

    struct Move {
        double start = 0;
        double duration = 0;
        double from = 0;
        double to = 0;
        std::function<double(double)> shape;
        Apply apply;
    };

    Tween& Insert(const Tween& other, double at);

    std::vector<Move> moves;
    double length = 0;
    double lastAppendedAt = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
};

}  // namespace vusk
