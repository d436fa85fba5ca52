/*
 * Plays looping or one-off animations on a QML item. StartSequence takes one loop from the
 * subclass's BuildLoop, adds delay, loop count and completion event, and plays it; OnEnable or
 * Start calls it, depending on startBehaviour.
 */
#include "ui/kit/VuskTween.h"

#include <private/qquicktranslate_p.h>

namespace vusk {
namespace {

Tween MoveFromStart(double from, double to, double seconds, const Tween::Apply& apply) {
    // Applied at once, so the target already holds its first pose while the delay runs.
    apply(from);
    return Tween::To(from, to, seconds, apply);
}

}  // namespace

void VuskTween::StartSequence() {
    // The earlier run ends before BuildLoop poses the target again.
    sequence.Kill();
    sequence = BuildLoop()
                   .Delayed(delay)
                   .Looped(loops, static_cast<LoopType>(loopType))
                   .OnComplete([this] { OnSequenceComplete(); })
                   .Play(this);
}

void VuskTween::OnEnable() {
    if (startBehaviour == TweenStartBehaviour::WhenEnabled) StartSequence();
}

void VuskTween::Start() {
    if (startBehaviour == TweenStartBehaviour::WhenStarted) StartSequence();
}

QQuickTranslate& VuskMoveTween::Shift() {
    // Created once and reused, or each restart would add another transform to the target.
    if (!shift) {
        shift = new QQuickTranslate(this);
        shift->appendToItem(&Target());
    }
    return *shift;
}

Tween DOLocalMoveX::BuildLoop() {
    const QEasingCurve curve(static_cast<QEasingCurve::Type>(ease));
    return MoveFromStart(from, to, duration, [this](double x) { Shift().setX(x); })
        .Shaped([curve](double progress) { return curve.valueForProgress(progress); })
        .Then(Tween::Wait(appendInterval));
}

Tween DOLocalMoveY::BuildLoop() {
    // Item y grows downwards, so a value of 10 becomes a shift of -10.
    return MoveFromStart(from, to, duration, [this](double y) { Shift().setY(-y); });
}

Tween DOLocalRotate::BuildLoop() {
    return MoveFromStart(from, to, duration,
                         [this](double angle) { Target().setRotation(-angle); });
}

Tween DOPunchScale::BuildLoop() {
    // Measured only once: a restart in mid-punch would otherwise take the swollen scale for the
    // resting one.
    if (!restingScale) restingScale = Target().scale();
    Target().setScale(*restingScale);
    return Tween::Punch(to, duration,
                        [this](double offset) { Target().setScale(*restingScale + offset); });
}

}  // namespace vusk

#include "moc_VuskTween.cpp"
