/*
 * Turns the record of a roamer into what its face shows: an icon, a countdown and whether a tap
 * counts. The record's `interactable` flag steers all three and is read anew at each call. The
 * icons come from the season's skin and are cached here, refreshed by an event from the skin
 * controller.
 */
#include "ui/labels/RoamerLabel.h"

#include "platform/engine/AnimationCurve.h"
#include "progression/seasons/SeasonSkinController.h"
#include "state/records/PlayerRoamer.h"
#include "tutorial/TutorialInteractionController.h"

namespace vusk {
namespace {

constexpr int SecondsPerMinute = 60;

const AnimationCurve CurveAlphaForZoom = AnimationCurve::Linear({{10.5, 0}, {11.5, 1}});

}  // namespace

RoamerLabel::RoamerLabel(std::shared_ptr<PlayerRoamer> record) : playerRoamer(std::move(record)) {}

std::string RoamerLabel::SecondsToCountdownText(int seconds) {
    // A negative rest counts as 0. Minutes are not split into hours: 125 gives "02:05" and 3600
    // gives "60:00".
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

std::optional<std::string> RoamerLabel::CountdownOf(const PlayerRoamer& roamer) {
    if (roamer.targetsReached <= 0) return std::nullopt;
    // The cast drops the fraction, so 59.9 shows as "00:59".
    return SecondsToCountdownText(static_cast<int>(roamer.idleCountdown));
}

std::string RoamerLabel::DebugText() const {
    return fmt::format("{}, targets: {}", playerRoamer->state, playerRoamer->targetsReached);
}

void RoamerLabel::Awake() {
    seasonSkinController->OnSkinChanged.Subscribe(this, &RoamerLabel::RedrawIcons);
    // Takes the skin that is already in place, without waiting for a change.
    RedrawIcons();
}

void RoamerLabel::RedrawIcons() {
    const auto* skin = seasonSkinController->GetIceCreamTruckData();
    if (!skin) return;
    icon = skin->icon;
    iconDisabled = skin->iconDisabled;
}

std::string_view RoamerLabel::Sprite() const {
    return playerRoamer->interactable ? icon : iconDisabled;
}

std::optional<std::string> RoamerLabel::IdleCountdown() const {
    return playerRoamer->interactable ? CountdownOf(*playerRoamer) : std::nullopt;
}

float RoamerLabel::AlphaForZoom(float zoom) const {
    return CurveAlphaForZoom.Evaluate(zoom);
}

bool RoamerLabel::CanClickLabel() const {
    return playerRoamer->interactable &&
           !tutorialInteractionController->IsLocked(UserInteraction::ClickMapRoamer);
}

}  // namespace vusk
