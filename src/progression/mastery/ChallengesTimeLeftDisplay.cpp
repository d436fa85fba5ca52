/*
 * Runs the countdown: each fixed update of a valid play session writes the time left until the
 * reset into the text and hands the same deadline to the blink, which starts or stops its endless
 * tween by the hours that remain.
 */
#include "progression/mastery/ChallengesTimeLeftDisplay.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// Rises steeply, then levels off: 0 gives 0, 0.5 gives about 0.87 and 1 gives 1.
double OutCircular(double progress) {
    return std::sqrt(1 - (progress - 1) * (progress - 1));
}

}  // namespace

void TimeLeftBlink::Follow(DateTime deadlineUtc) {
    // A deadline that has passed gives negative hours, which count as near too.
    if ((deadlineUtc - VuskDateTime::UtcNow()).TotalHours() >= hoursLeftBlinkThreshold) {
        Stop();
    } else if (!tween.IsPlaying()) {
        Log::Info("BlinkTimeLeft");
        tween = Tween::To(1, timeLockBlinkAlpha, timeLockBlinkInterval,
                          [this](double alpha) { parentItem()->setOpacity(alpha); })
                    .Shaped(OutCircular)
                    .Looped(Tween::Endless, LoopType::Yoyo)
                    .Play(this);
    }
}

void TimeLeftBlink::Stop() {
    if (!tween.IsPlaying()) return;
    Log::Info("StopBlinkTimeLeft");
    tween.Complete();
    // Set after the tween has ended, so that its last alpha does not stay on the parent.
    parentItem()->setOpacity(1);
}

void ChallengesTimeLeftDisplay::FixedUpdate() {
    if (!gameController->IsPlaySessionValid()) return;
    textTimeLeft->SetParameterValue("TIME_LEFT",
                                    VuskExtensions::ToTimeUtcLeftString(rotationResetTimeUtc));
    blink->Follow(rotationResetTimeUtc);
}

}  // namespace vusk

#include "moc_ChallengesTimeLeftDisplay.cpp"
