/*
 * Builds tweens as plans and plays them. A plan is a list of moves on one timeline, joined with
 * `Then`, `With` and `Insert`; `Play` copies it into a `RunningTween` held by the game's
 * `TweenPlayer`. In each update the player adds the game time passed, and the tween works out its
 * loop and the time within it and applies the moves whose progress has changed. A tween that is
 * completed, killed or without a living owner is dropped after the update.
 */
#include "platform/engine/Tween.h"

#include <QEasingCurve>

#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"

namespace vusk {

/// A tween that has been started, and how far it has come.
class RunningTween {
public:
    // `shown` is sized from the member, since the parameter of the same name has been moved from
    // by then.
    RunningTween(Tween plan, Lifetime owner)
        : plan(std::move(plan)), owner(std::move(owner)), shown(this->plan.moves.size(), NotYet) {}

    bool IsOver() const { return isOver || !owner.IsAlive(); }
    void Kill() { isOver = true; }

    void Advance() {
        elapsed += Time::Delta();
        const double played = elapsed - plan.delay;
        // The delay is counted once, before the first loop, and not again between loops.
        if (IsOver() || played < 0) return;
        if (plan.length <= 0) return Complete();

        // With a length of 2, 5.5 seconds played give loop 2, counted from 0, at time 1.5. A tween
        // of two loops is complete by then.
        const int loop = Math::FloorToInt(played / plan.length);
        if (plan.loops != Tween::Endless && loop >= plan.loops) return Complete();
        Seek(loop, played - loop * plan.length);
    }

    void Complete() {
        if (IsOver()) return;
        if (plan.loops == Tween::Endless) currentLoop = 0;
        Seek(std::max(plan.loops, 1) - 1, plan.length);
        // A move's callback may have killed or completed this tween, or ended its owner;
        // `onComplete` must not run then.
        if (IsOver()) return;
        // Set before the callback, so that completing the tween from within it does nothing.
        isOver = true;
        if (plan.onComplete) plan.onComplete();
    }

private:
    // Differs from any real progress, which lies from 0 to 1, so a move is applied even at
    // progress 0.
    static constexpr double NotYet = -1;

    bool IsBackwards() const { return plan.loopType == LoopType::Yoyo && currentLoop % 2 == 1; }

    void Seek(int loop, double time) {
        if (loop != currentLoop) {
            // Brings the old loop to its end first, so that a long frame does not skip its last
            // values and calls. Loops passed over entirely are not shown: from loop 0 to loop 3,
            // loops 1 and 2 are left out.
            Show(plan.length);
            currentLoop = loop;
            std::ranges::fill(shown, NotYet);
        }
        Show(time);
    }

    /// Applies the moves that have begun by `time` and have not been shown at their end yet.
    void Show(double time) {
        const std::size_t count = plan.moves.size();
        for (std::size_t step = 0; step < count && !IsOver(); ++step) {
            // A backward loop visits the moves last to first, so that they are undone in reverse.
            const std::size_t index = IsBackwards() ? count - 1 - step : step;
            const Tween::Move& move = plan.moves[index];
            // Mirrors the timeline: in a length of 3, a move at 1 lasting 0.5 starts at 1.5 on the
            // way back.
            const double start =
                IsBackwards() ? plan.length - move.start - move.duration : move.start;
            if (time < start) continue;

            // A move without duration is through as soon as it begins, which also avoids a
            // division by 0. At the full length all moves count as through, even if rounding puts
            // their end slightly later.
            const bool isThrough = time >= plan.length || time >= start + move.duration;
            const double done = isThrough ? 1 : (time - start) / move.duration;
            // A finished move stays at 1 and is skipped from then on, so a `Call` acts once in a
            // loop.
            if (std::exchange(shown[index], done) == done) continue;
            double share = move.shape(IsBackwards() ? 1 - done : done);
            // Each loop goes on from where the last one ended: from 0 to 10, linear, halfway
            // through loop 2 the share is 2.5 and the value 25.
            if (plan.loopType == LoopType::Incremental) share += currentLoop * move.shape(1);
            move.apply(std::lerp(move.from, move.to, share));
        }
    }

    Tween plan;
    Lifetime owner;
    // The progress last applied in the current loop, one entry for each move of the plan.
    std::vector<double> shown;
    double elapsed = 0;
    int currentLoop = 0;
    bool isOver = false;
};

namespace {

/// Advances all tweens of a game.
class TweenPlayer final : public Behaviour {
public:
    static TweenPlayer& Get() {
        // The slot holds only a handle, so a player that has been destroyed reads as null and is
        // replaced.
        auto& player = PerGame<Handle<TweenPlayer>>();
        if (!player) player = &Spawn<TweenPlayer>();
        return *player;
    }

    std::vector<std::shared_ptr<RunningTween>> tweens;

private:
    // The count is taken before the loop, so a tween started by a callback first advances in the
    // next update.
    void Update() override {
        // By index: a tween's callbacks may start others.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
        std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
    }
};

QEasingCurve::Type CurveOf(Ease ease) {
    using Curve = QEasingCurve;
    // Indexed by the value of `Ease`, so the order must match that enum; `at` throws for a value
    // past the end.
    constexpr std::array InOrderOfEase{
        Curve::Linear,  Curve::InSine,    Curve::OutSine,    Curve::InOutSine, Curve::InQuad,
        Curve::OutQuad, Curve::InOutQuad, Curve::InCubic,    Curve::OutCubic,  Curve::InOutCubic,
        Curve::InBack,  Curve::OutBack,   Curve::OutElastic, Curve::OutBounce};
    return InOrderOfEase.at(static_cast<std::size_t>(ease));
}

}  // namespace

double EaseValue(Ease ease, double progress) {
    if (progress <= 0 || progress >= 1) return Math::Clamp01(progress);
    return QEasingCurve(CurveOf(ease)).valueForProgress(progress);
}

bool TweenHandle::IsPlaying() const {
    const auto running = tween.lock();
    return running && !running->IsOver();
}

void TweenHandle::Kill() const {
    if (const auto running = tween.lock()) running->Kill();
}

void TweenHandle::Complete() const {
    // The locked pointer keeps the tween alive while its callbacks run.
    if (const auto running = tween.lock()) running->Complete();
}

Tween Tween::To(double from, double to, double seconds, Apply apply) {
    Tween tween = Wait(seconds);
    tween.moves.push_back(
        {.duration = tween.length, .from = from, .to = to, .apply = std::move(apply)});
    // The default shape, which a later `Eased` replaces.
    return tween.Eased(Ease::OutQuad);
}

Tween Tween::Punch(double amount, double seconds, Apply apply, int vibrato, double elasticity) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. With elasticity 1 the turning points are 0,
    // 1, -0.8, 0.6, -0.4 and 0, as shares of `amount`.
    const int swings = std::max(2, Math::Truncate(vibrato * seconds));
    // The turning points: 0, then from side to side and ever less far, and 0 again.
    const auto turn = [swings, elasticity](int index) {
        if (index <= 0 || index >= swings) return 0.0;
        const double reach = 1 - (index - 1.0) / swings;
        return index % 2 == 1 ? reach : -reach * Math::Clamp01(elasticity);
    };
    Tween tween = To(0, amount, seconds, std::move(apply));
    tween.moves.back().shape = [swings, turn](double progress) {
        // Progress 0.3 of 5 swings is 1.5: halfway from turning point 1 to turning point 2.
        const int swing = Math::FloorToInt(progress * swings);
        return std::lerp(turn(swing), turn(swing + 1),
                         EaseValue(Ease::InOutSine, progress * swings - swing));
    };
    return tween;
}

Tween Tween::Wait(double seconds) {
    Tween tween;
    tween.length = std::max(seconds, 0.0);
    return tween;
}

Tween Tween::Call(std::function<void()> action) {
    // A move of no duration, whose value is ignored.
    return To(0, 1, 0, [action = std::move(action)](double) { action(); });
}

Tween& Tween::Eased(Ease ease) {
    return Shaped([ease](double progress) { return EaseValue(ease, progress); });
}

Tween& Tween::Eased(const AnimationCurve& curve) {
    return Shaped([curve](double progress) { return curve.Evaluate(progress); });
}

Tween& Tween::Shaped(std::function<double(double)> shape) {
    // Shapes the last move only; a plain `Wait` has none and stays as it is.
    if (!moves.empty()) moves.back().shape = std::move(shape);
    return *this;
}

Tween& Tween::Then(const Tween& next) {
    // Noted before `Insert` extends the length, so that a following `With` starts together with
    // `next`: after one second, `Then` puts both at 1.
    lastAppendedAt = length;
    return Insert(next, length);
}

Tween& Tween::With(const Tween& other) {
    return Insert(other, lastAppendedAt);
}

Tween& Tween::Insert(const Tween& other, double at) {
    // Only the moves, delay and length are taken over; the other tween's loops and `onComplete`
    // are not.
    for (Move move : other.moves) {
        move.start += at + other.delay;
        moves.push_back(std::move(move));
    }
    // Counts time without moves as well, so appending a `Wait` lengthens the tween.
    length = std::max(length, at + other.delay + other.length);
    return *this;
}

Tween& Tween::Delayed(double seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::Looped(int count, LoopType type) {
    // A negative count means endless, and 0 plays once.
    loops = count < 0 ? Endless : std::max(count, 1);
    loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

TweenHandle Tween::Play(const Owner* owner) const {
    // The plan is copied, so one tween can be played many times. Nothing is applied until the
    // player next updates.
    return TweenHandle(TweenPlayer::Get().tweens.emplace_back(
        std::make_shared<RunningTween>(*this, owner->GetLifetime())));
}

}  // namespace vusk
