/*
 * Fades one foldout item in and out. Both buttons and OnDisable go through Fade, so one handle
 * tracks the running tween.
 */
#include "ui/currency/AllTicketsDisplay.h"

#include "ui/animations/Fades.h"
#include "ui/kit/VuskButton.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.1;

}  // namespace

void AllTicketsDisplay::Awake() {
    buttonFoldout->AddOnClickListener(this, [this] { Fade(true); });
    buttonCloseFoldout->AddOnClickListener(this, [this] { Fade(false); });
    canvasGroupFoldout->setOpacity(0);
    canvasGroupFoldout->setVisible(false);
}

void AllTicketsDisplay::Fade(bool isOpening) {
    // Ends the running fade first, or two tweens would pull the opacity opposite ways.
    fade.Kill();
    fade = FadeInOrOut(*canvasGroupFoldout, isOpening, FadeSeconds).Play(this);
}

}  // namespace vusk

#include "moc_AllTicketsDisplay.cpp"
