#pragma once

#include <QEasingCurve>

#include "platform/engine/Event.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

class QQuickTranslate;

namespace vusk {

/// A ready-made animation that a template puts on an item: its `target`, or else its parent.
class VuskTween : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")

public:
    enum class TweenStartBehaviour { WhenStarted = 0, WhenEnabled = 1, Manual = 2 };
    Q_ENUM(TweenStartBehaviour)
    /// `LoopType` for templates.
    enum class Looping { Restart, Yoyo, Incremental };
    Q_ENUM(Looping)

    double Delay() const { return delay; }
    void SetDelay(double seconds) { delay = seconds; }

    /// Never raised by an endless sequence.
    Event<> OnSequenceComplete;

protected:
    /// Puts the target in its first pose and answers one loop.
    virtual Tween BuildLoop() = 0;
    void StartSequence();
    QQuickItem& Target() const { return target ? *target : *parentItem(); }

    TEMPLATE_OPTION(double, from);
    TEMPLATE_OPTION(double, to);
    TEMPLATE_OPTION(double, duration, 1);

private:
    void OnEnable() override;
    void Start() override;

    TEMPLATE_OPTION(double, delay, 1);
    TEMPLATE_OPTION(QQuickItem*, target);
    TEMPLATE_OPTION(Looping, loopType);
    TEMPLATE_OPTION(int, loops, Tween::Endless);
    TEMPLATE_OPTION(TweenStartBehaviour, startBehaviour);
    TweenHandle sequence;
};

/// The base of the movers. They shift the target from the place that its layout gives it.
class VuskMoveTween : public VuskTween {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    QQuickTranslate& Shift();

private:
    QQuickTranslate* shift = nullptr;
};

/// Moves its target to the right.
class DOLocalMoveX : public VuskMoveTween {
    Q_OBJECT
    QML_ELEMENT

private:
    Tween BuildLoop() override;

    /// One of QML's `Easing` types.
    TEMPLATE_OPTION(int, ease, QEasingCurve::OutQuad);
    /// Seconds of pause after each move.
    TEMPLATE_OPTION(double, appendInterval);
};

/// Moves its target upwards.
class DOLocalMoveY : public VuskMoveTween {
    Q_OBJECT
    QML_ELEMENT

private:
    Tween BuildLoop() override;
};

/// Turns its target counter-clockwise, in degrees.
class DOLocalRotate : public VuskTween {
    Q_OBJECT
    QML_ELEMENT

private:
    Tween BuildLoop() override;
};

/// Punches its target's scale by `to`.
class DOPunchScale : public VuskTween {
    Q_OBJECT
    QML_ELEMENT

public:
    using VuskTween::StartSequence;

private:
    Tween BuildLoop() override;

    std::optional<double> restingScale;
};

}  // namespace vusk
