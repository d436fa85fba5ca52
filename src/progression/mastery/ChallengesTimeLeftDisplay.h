/*
 * Declares a blink that is told its deadline anew on each call, and a countdown that feeds it from
 * its own update, so an owner has only the reset time to set.
 */
#pragma once

#include "platform/base/DateTime.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class VuskText;

/// Makes its parent blink while a deadline is near.
class TimeLeftBlink : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Follow(DateTime deadlineUtc);
    void Stop();

private:
    // Stopping on both changes keeps a parent from staying half faded when the blink is switched
    // off midway.
    void OnEnable() override { Stop(); }
    void OnDisable() override { Stop(); }

    TEMPLATE_OPTION(double, timeLockBlinkAlpha, 0.25);
    TEMPLATE_OPTION(double, timeLockBlinkInterval, 0.5);
    // In hours: at 1, a deadline 59 minutes away blinks and one exactly an hour away does not.
    TEMPLATE_OPTION(double, hoursLeftBlinkThreshold, 1);
    TweenHandle tween;
};

/// Counts down to a category's next challenges.
class ChallengesTimeLeftDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetRotationResetTimeUtc(DateTime value) { rotationResetTimeUtc = value; }

private:
    void FixedUpdate() override;

    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskText*, textTimeLeft);
    TEMPLATE_FIELD(TimeLeftBlink*, blink);
    DateTime rotationResetTimeUtc;
};

}  // namespace vusk
