/*
 * Picks a loading hint and fades the canvas. It fades out once the save game and all scenes have
 * loaded; when the session controller asks for hints, it shows a new one for a configured time.
 */
#include "ui/views/CanvasLoadingHint.h"

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/engine/Random.h"
#include "ui/animations/Fades.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.5;

}  // namespace

void CanvasLoadingHint::Awake() {
    RollHint();
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { Fade(false); });
    sessionController->OnShowLoadingHints.Subscribe(this, &CanvasLoadingHint::ShowHints);
}

void CanvasLoadingHint::RollHint() {
    if (allLoadingHints.isEmpty()) return textHint->SetText("");
    textHint->SetTerm(
        allLoadingHints[Random::Range(0, static_cast<int>(allLoadingHints.size()))].toStdString());
}

void CanvasLoadingHint::ShowHints() {
    RollHint();
    Fade(true);
    // The fade-out is started early so that it ends on time: for a duration of 3 seconds it begins
    // after 2.5.
    CommonExtensions::InvokeDelayedBySecondsRealtime(
        *coroutineRunner, Guard(this, [this] { Fade(false); }),
        gameConfig->SecondsAppResumeLoadingDuration() - FadeSeconds);
}

void CanvasLoadingHint::Fade(bool isIn) {
    // Stops the previous fade, so that two don't pull in opposite directions.
    fade.Kill();
    fade = FadeInOrOut(*this, isIn, FadeSeconds).Play(this);
}

}  // namespace vusk

#include "moc_CanvasLoadingHint.cpp"
