#include "screens/panels/operation/OperationBriefingUnit.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/RecordExtensions.h"
#include "platform/toolkit/Items.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/UISnapTarget.h"

namespace vusk {

void OperationBriefingUnit::SetPlayerUnit(std::shared_ptr<PlayerUnit> value) {
    playerUnit = std::move(value);
    UpdateUI();
}

void OperationBriefingUnit::SetHasUnit(bool value) {
    hasUnit = value;
    UpdateUI();
}

void OperationBriefingUnit::SetIsLocked(bool value) {
    isLocked = value;
    UpdateUI();
}

bool OperationBriefingUnit::IsChecked() const {
    return playerUnit && playerUnit->state == PlayerUnitState::Work;
}

bool OperationBriefingUnit::IsOnTheWay() const {
    return VuskExtensions::IsOnTheWayToOp(playerUnit.get());
}

QPointF OperationBriefingUnit::PositionRequirements() const {
    return CanvasCentreOf(*anchorRequirements);
}

void OperationBriefingUnit::UpdateUI() {
    UnitDisplay::UpdateUI();
    if (const UnitConfig* unit = gameConfig->unitsConfig.FindConfig(UnitName())) {
        using enum SnapTargetId;
        if (unit->buildingType == BuildingType::Hospital) snapTarget->SetTargetId(AmbulanceInPopup);
        if (unit->buildingType == BuildingType::Firestation)
            snapTarget->SetTargetId(IsAssigned() ? AssignedFireTruckInPopup : FireTruckInPopup);
    }
    goCheckmark->setVisible(IsChecked());
    goOnTheWay->setVisible(IsOnTheWay());
    goContent->setVisible(hasUnit);
    goLocked->setVisible(isLocked);
}

void OperationBriefingUnit::OnPointerClick(const PointerEvent& event) {
    UnitDisplay::OnPointerClick(event);
    const UnitConfig* unit = gameConfig->unitsConfig.FindConfig(UnitName());
    if (unit && !IsHeldBackByTutorial(unit->buildingType)) OnClickBriefingUnit(*this);
}

bool OperationBriefingUnit::IsHeldBackByTutorial(BuildingType buildingType) const {
    using enum UserInteraction;
    const std::vector<UserInteractionCondition> exceptions{
        {OpPopupSelectAmbulance, [=] { return buildingType == BuildingType::Hospital; }},
        {OpPopupSelectFiretruck, [=] { return buildingType == BuildingType::Firestation; }}};
    if (!tutorialInteractionController->IsLockedWithCondition(OpPopupSelectUnit, exceptions))
        return false;
    return IsAssigned() || tutorialInteractionController->IsLocked(OpPopupSelectUnassignedUnit);
}

}  // namespace vusk

#include "moc_OperationBriefingUnit.cpp"
