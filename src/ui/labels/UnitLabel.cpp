/*
 * Follows the state of a unit's record to decide whether its label shows, at what scale, and which
 * taps and tutorial targets it takes. `Awake` looks the sprite up; `LateUpdate` then moves
 * `animationScale` towards 0 at work and towards 1 otherwise. `IsShown` reads that scale, so a
 * label at work goes only after it has shrunk fully.
 */
#include "ui/labels/UnitLabel.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Time.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/labels/LabelFactory.h"

namespace vusk {
namespace {

constexpr float WorkAnimationSeconds = 0.33F;

const AnimationCurve CurveAlphaForZoom = AnimationCurve::Linear({{11.5, 0}, {12.5, 1}});

}  // namespace

UnitLabel::UnitLabel(std::shared_ptr<PlayerUnit> record) : playerUnit(std::move(record)) {}

void UnitLabel::Awake() {
    if (const UnitConfig* config = gameConfig->unitsConfig.FindConfig(playerUnit->Unitname()))
        sprite = config->unitSpriteOnMap;
}

void UnitLabel::LateUpdate() {
    // Keeps the scale where it is: a unit that has shrunk at work stays at 0 until it leaves this
    // state.
    if (playerUnit->state == PlayerUnitState::WorkFinishedWait) return;
    const float target = playerUnit->state == PlayerUnitState::Work ? 0 : 1;
    if (animationScale == target) return;
    const float step = Time::Delta() / WorkAnimationSeconds;
    // A frame of 0.033 seconds moves the scale by 0.1. The clamp makes it land exactly on 0 or 1,
    // which the comparison with `target` needs to end the animation.
    animationScale = Math::Clamp01(animationScale + (target > animationScale ? step : -step));
}

bool UnitLabel::IsContainerActiveInHierarchy() const {
    return playerUnit->state != PlayerUnitState::IdleAtBuilding && IsActive() && labelFactory &&
           labelFactory->SpawnRoots().IsActive();
}

bool UnitLabel::IsShown() const {
    return playerUnit->state != PlayerUnitState::IdleAtBuilding && animationScale > 0;
}

float UnitLabel::AlphaForZoom(float zoom) const {
    return CurveAlphaForZoom.Evaluate(zoom);
}

std::vector<SnapTargetId> UnitLabel::SnapTargets() const {
    auto targetIds = AbstractVuskLabel::SnapTargets();
    targetIds.push_back(SnapTargetId::UnitInMap);
    const UnitsData* data = playerUnit->Data2();
    if (data && data->buildingtype == BuildingType::Hospital)
        targetIds.push_back(SnapTargetId::AmbulanceInMap);
    if (data && data->buildingtype == BuildingType::Firestation)
        targetIds.push_back(SnapTargetId::FireTruckInMap);
    // Holds for a unit that is neither at work nor has work as its state on arrival, and only
    // until the main tutorial is finished.
    if (!gameController->IsMainTutorialFinished() && playerUnit->state != PlayerUnitState::Work &&
        playerUnit->stateOnTargetReached != PlayerUnitState::Work)
        targetIds.push_back(SnapTargetId::UnitInMapNotAssignedToOp);
    return targetIds;
}

void UnitLabel::OnCheckHotspotTutorialSelectable() {
    if (!tutorialInteractionController->IsClickMapUnit()) SetIsSelectable(false);
}

std::string UnitLabel::DebugText() const {
    std::string text = fmt::format("{}", playerUnit->state);
    if (!playerUnit->playerBuildingGuid.empty())
        text += ", building: " + playerUnit->playerBuildingGuid;
    if (const std::string opGuid = playerUnit->assignedOperationGuid.value_or(""); !opGuid.empty())
        text += ", opGuid: " + opGuid;
    return text;
}

bool UnitLabel::CanClickLabel() const {
    // Taps are refused only if the click-through is on and no click on a unit is asked for.
    return !tutorialInteractionController->IsClickThroughUnit() ||
           tutorialInteractionController->IsClickMapUnit();
}

}  // namespace vusk
