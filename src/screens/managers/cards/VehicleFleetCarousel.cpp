/*
 * Turns three card widgets through a ring of unit names, by drag or by flick, and fades the whole
 * carousel in and out. A drag sets dragProgress, which SetCarouselPosition translates into places,
 * scales and opacities. On the lift, AnimateTo picks animationTargetIndex and slides the cards the
 * rest of the way. Settle then snaps the cards back to rest and gives them their new names, so
 * cardIndex doesn't change while a slide is running.
 */
#include "screens/managers/cards/VehicleFleetCarousel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "core/system/FrameRateController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/ItemExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "screens/managers/cards/FleetCard.h"
#include "ui/kit/VuskText.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

namespace {

constexpr double FadeSeconds = 0.2;
constexpr float SlideSeconds = 0.25F;
/// The share of the screen's width that a finger covers to turn one card.
constexpr double DragLengthPerCard = 0.33;
/// A drag that gets this far turns the card; a shorter one springs back.
constexpr double ProgressToTurn = 0.33;
// A flick turns the card however short its drag was.
constexpr double LongestSwipeSeconds = 0.2;
constexpr double ShortestSwipe = 80;

}  // namespace

void VehicleFleetCarousel::Awake() {
    for (FleetCard* card : {fleetCardLeft, fleetCardMain, fleetCardRight})
        card->OnButtonClose.Subscribe(this, &VehicleFleetCarousel::Dismiss);
    SetCarouselPosition(0);
}

void VehicleFleetCarousel::OnEnable() {
    fingers->OnFingerMove.Subscribe(this, &VehicleFleetCarousel::OnFingerMove);
    fingers->OnFingerUp.Subscribe(this, &VehicleFleetCarousel::OnFingerUp);
    dragProgress = 0;
    SetCarouselPosition(0);
}

void VehicleFleetCarousel::OnDisable() {
    fingers->OnFingerMove.Unsubscribe(this);
    fingers->OnFingerUp.Unsubscribe(this);
    SetHighFramerate(false);
}

void VehicleFleetCarousel::Show() {
    if (IsActiveSelf())
        return Log::Warning("Already showing carousel. Not invoking animation twice.");
    SetActive(true);
    Publish(presence, 0);
    Fade(1, [this] { SetHighFramerate(false); });
    audioController->Play(Clips::CardSwipe);
}

void VehicleFleetCarousel::Dismiss() {
    Fade(0, [this] {
        SetHighFramerate(false);
        SetActive(false);
    });
}

// Starts from the presence reached so far, so a Dismiss halfway through a Show fades from there
// without a jump. The running fade is killed first, or two would write presence in turn.
void VehicleFleetCarousel::Fade(double target, std::function<void()> onFinished) {
    SetHighFramerate(true);
    fade.Kill();
    fade =
        Tween::To(presence, target, FadeSeconds, [this](double value) { Publish(presence, value); })
            .Eased(Ease::Linear)
            .OnComplete(std::move(onFinished))
            .Play(this);
}

void VehicleFleetCarousel::SetCardIndex(int value) {
    // Both indices move together, or a later Settle would go back to the old target. The inner max
    // keeps the upper bound at 0 for an empty list, as std::clamp needs its bounds in order.
    cardIndex = animationTargetIndex = std::clamp(value, 0, std::max(CardsCount() - 1, 0));
    UpdateUI();
}

void VehicleFleetCarousel::SetSelectedUnitName(const std::string& unitName) {
    const auto found = std::ranges::find(unitNames, unitName);
    SetCardIndex(found == unitNames.end() ? 0 : static_cast<int>(found - unitNames.begin()));
}

void VehicleFleetCarousel::UpdateUI() {
    if (unitNames.empty()) return;
    UpdateUICard(*fleetCardLeft, cardIndex - 1);
    UpdateUICard(*fleetCardMain, cardIndex);
    UpdateUICard(*fleetCardRight, cardIndex + 1);
    textUnlockedUnitsCount->SetText(fmt::format("{}/{}", unitTools->TotalUnlockedUnitsCount(),
                                                gameConfig->units.dataArray.size()));
    textOperatorName->SetText(gameController->PlayerName());
}

void VehicleFleetCarousel::UpdateUICard(FleetCard& card, int index) {
    // Adding the count first keeps the index from going negative, as % keeps the sign in C++: with
    // 5 names, -1 gives 4 and 5 gives 0.
    card.SetUnitName(unitNames[(index + CardsCount()) % CardsCount()]);
    if (IsViewingOtherProfile()) Log::Warning("Not yet implemented for other profiles.");
    const UnitsData* type =
        IsViewingOtherProfile() ? nullptr : gameConfig->FindUnitData(card.UnitName());
    card.SetUnitLevel(type ? unitUpgradeTools->GetHighestUnitLevel(*type) : 0);
    card.SetIsLocked(!type || !unitTools->HasUnit(*type));
}

void VehicleFleetCarousel::SetCarouselPosition(double progress) {
    const auto place = [this](FleetCard& card, double x, double scale, double distance) {
        card.SetPositionX(x);
        card.setScale(scale);
        card.setZ(scale);
        card.setOpacity(curveCardFadeAlpha.Evaluate(distance));
        card.SetCardGradientAngle(curveGradientAngle.Evaluate(distance));
    };
    // A side card's scale is 1 - 0.6 = 0.4 at rest and 1 - 0.4 = 0.6 in the middle. The main card
    // has the same two at those places, so the snap in Settle doesn't show.
    const auto approach = [&](FleetCard& card, double restX, double share) {
        place(card, std::lerp(restX, targetCardMain, share), 1 - curveCardFadeScale.Evaluate(share),
              1 - share);
    };
    // At 0 the main card is halfway between the side places, so targetCardMain has to be that
    // midpoint, or the cards would jump when a turn settles.
    place(*fleetCardMain,
          std::lerp(targetCardLeft, targetCardRight, Math::Clamp01((progress + 1) / 2)),
          curveCardFadeScale.Evaluate(std::abs(progress)), std::abs(progress));
    approach(*fleetCardLeft, targetCardLeft, Math::Clamp01(progress));
    approach(*fleetCardRight, targetCardRight, Math::Clamp01(-progress));
}

void VehicleFleetCarousel::OnPointerDown(const PointerEvent& /*event*/) {
    isHeld = true;
    slide.Stop();
    // A slide that was cut off counts as finished: its target becomes the current card before a
    // new drag starts.
    Settle();
}

void VehicleFleetCarousel::OnFingerMove(const FingerRef& finger) {
    if (!isHeld || finger->id > 0 || !finger->hasDragged) return;
    // The start is taken at the first move that counts as a drag, so the cards begin at progress 0
    // and don't jump by the distance already covered.
    if (!dragBeginX) {
        dragBeginX = finger->position.x();
        SetHighFramerate(true);
    }
    // On a width of 1000 a full card takes 330, so a drag of 109 just reaches the 0.33 that turns
    // it.
    dragProgress = (finger->position.x() - *dragBeginX) / (width() * DragLengthPerCard);
    SetCarouselPosition(dragProgress);
}

void VehicleFleetCarousel::OnPointerUp(const PointerEvent& /*event*/) {
    isHeld = false;
    if (!std::exchange(dragBeginX, std::nullopt)) return;
    AnimateTo(dragProgress < -ProgressToTurn   ? -1
              : dragProgress >= ProgressToTurn ? 1
                                               : 0,
              dragProgress);
    audioController->Play(Clips::CardSwipe);
}

void VehicleFleetCarousel::OnFingerUp(const FingerRef& finger) {
    if (finger->id > 0 || Time::Real() - finger->downAt > LongestSwipeSeconds ||
        finger->GetStartScaledDistance() < ShortestSwipe)
        return;
    // The target is counted from cardIndex, so if OnPointerUp has already started a turn, this one
    // replaces it and doesn't add a second step.
    AnimateTo(finger->position.x() > finger->startPosition.x() ? 1 : -1, dragProgress);
}

void VehicleFleetCarousel::AnimateTo(int offset, double from) {
    slide.Stop();
    // An empty list would make the modulo below divide by zero.
    if (unitNames.empty()) return Settle();
    // Moving the cards right brings in the previous name: with 5 names, index 0 and offset 1 give
    // 4. Offset 0 keeps the index, which is how a short drag springs back.
    animationTargetIndex = (cardIndex - offset + CardsCount()) % CardsCount();
    slide = VuskExtensions::LerpFromToGameTime(
        *this, static_cast<float>(from), static_cast<float>(offset), SlideSeconds, 0,
        [this](float progress) { SetCarouselPosition(progress); }, [this] { Settle(); });
}

void VehicleFleetCarousel::Settle() {
    SetCarouselPosition(0);
    SetCardIndex(animationTargetIndex);
    SetHighFramerate(false);
}

void VehicleFleetCarousel::SetHighFramerate(bool value) {
    frameRateController->RequestAnimationUpdateRate(this, value,
                                                    FrameRateRequest::HighFrameAndUpdateRate);
}

}  // namespace vusk

#include "moc_VehicleFleetCarousel.cpp"
