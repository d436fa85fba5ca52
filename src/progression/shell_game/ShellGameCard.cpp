/*
 * Shows one card and plays its turning, its collected mark and the flight of its reward. The
 * setters store a value and call Refresh, which brings the template's items in line with the
 * fields. A turn runs as the routine Flip, which changes the visible face halfway and drives the
 * angle and scale through SetFlip. Paying the reward is left to WidgetShellGame; the card only
 * remembers that it was collected.
 */
#include "progression/shell_game/ShellGameCard.h"

#include <cmath>

#include "foundation/config/GameConfig.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double QuarterTurn = 90;
constexpr double FlipGrowth = 0.25;
constexpr double CollectedDelay = 0.125;
constexpr double CollectedGrowSeconds = 0.25;

}  // namespace

void ShellGameCard::Awake() {
    button->AddOnClickListener(this, [this] { OnCardClicked(*this); });
    isFront = true;
    Refresh();
    SetIsShineEnabled(false);
    goCollected->setVisible(false);
}

void ShellGameCard::SetIsFront(bool value) {
    isFront = value;
    Refresh();
}

void ShellGameCard::SetReward(std::optional<CurrencyWithAmount> value) {
    reward = value;
    Refresh();
}

void ShellGameCard::SetIsSelected(bool value) {
    isSelected = value;
    Refresh();
}

void ShellGameCard::SetIsInBackground(bool value) {
    Publish(isInBackground, value);
    Refresh();
}

// The mark is made visible at scale 0, stays unseen for 0.125 seconds and then grows for 0.25, so
// it has its full size after 0.375 seconds. Passing false hides it at once.
void ShellGameCard::SetIsRewardCollected(bool value) {
    isRewardCollected = value;
    goCollected->setVisible(value);
    if (!value) return;
    goCollected->setScale(0);
    Tween::Wait(CollectedDelay)
        .Then(Tween::To(0, 1, CollectedGrowSeconds,
                        [this](double scale) { goCollected->setScale(scale); }))
        .Play(this);
}

void ShellGameCard::Refresh() {
    goFront->setVisible(isFront);
    goBack->setVisible(!isFront);
    goSelected->setVisible(isSelected);
    // Without a reward the image and the amount keep what they showed before.
    if (!reward) return;
    imageReward->SetSprite(gameConfig->currencySprites.FindSprite(reward->currency));
    textAmount->SetText(std::to_string(reward->amount));
}

void ShellGameCard::AnimateReward() {
    if (!reward) return;
    animationCanvas->Currency(reward->ToDictionary(),
                              animationCanvas->GetAnchoredPosition(*rewardAnchor), false);
}

void ShellGameCard::AnimateToBack() {
    StartRoutine(Flip(true));
}

void ShellGameCard::AnimateToFront() {
    StartRoutine(Flip(false));
}

// The old face is shown while the card turns from 0 to 90 degrees, then the new face while it
// turns back to 0. Each half takes 0.125 seconds; at p = 0.5 the angle is 45 and the scale 1.125.
Routine ShellGameCard::Flip(bool toBack) {
    isFlipping = true;
    SetIsFront(toBack);
    const double half = FlipDuration / 2;
    for (double start = Time::Game(), p = 0; p < 1; p = (Time::Game() - start) / half) {
        SetFlip(p);
        co_await Frames{1};
    }
    // The card is edge-on here, which hides the change of face.
    SetIsFront(!toBack);
    for (double start = Time::Game(), p = 0; p < 1; p = (Time::Game() - start) / half) {
        SetFlip(1 - p);
        co_await Frames{1};
    }
    // The loop ends once p reaches 1 without drawing that step, so the card is set flat and to its
    // normal size here.
    SetFlip(0);
    isFlipping = false;
}

void ShellGameCard::SetFlip(double progress) {
    Publish(flipAngle, progress * QuarterTurn);
    Publish(flipScale, 1 + FlipGrowth * progress);
}

}  // namespace vusk

#include "moc_ShellGameCard.cpp"
