/*
 * Shows the unit types that an idle operation needs as rows of slots, pairs them with the units
 * already sent, and answers taps. A redraw names the slots, locks some on a progression operation,
 * then does the pairing, which a timer repeats in between. A tap selects the sent unit, starts a
 * pick on the map, reports a locked slot or opens the shop. Selections on the map wait a frame, so
 * they run after the panel is dismissed.
 */
#include "screens/panels/operation/OperationBriefingUnits.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "screens/main/MainView.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "screens/panels/operation/OperationCanvasController.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "world/operations/OperationsController.h"
#include "world/operations/ProgressionOpsController.h"
#include "world/operations/SceneOperation.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {

namespace {

constexpr int SlotsPerRow =
    OperationBriefingUnits::MaxUnitsCount / OperationBriefingUnits::UnitRowsCount;
constexpr double RefreshSeconds = 0.1;

}  // namespace

// The index follows the order of the template list, and both the naming of slots and the match by
// preferredBriefingUnitIndex depend on it.
void OperationBriefingUnits::OnInitialize() {
    for (int index = 0; OperationBriefingUnit * slot : briefingUnits) {
        slot->unitIndex = index++;
        slot->OnClickBriefingUnit.Subscribe(this, &OperationBriefingUnits::OnClickBriefingUnit);
    }
}

// The base class redraws when work starts or finishes. A unit assigned in between shows up through
// this poll.
void OperationBriefingUnits::OnEnable() {
    RefreshEvery(RefreshSeconds, [this] { UpdateUIIdle(); });
}

// Slots need their names before locking and pairing, since both look slots up by unit name. The
// last line hides the list once the operation is no longer idle.
void OperationBriefingUnits::UpdateUI() {
    if (!playerOperation) return;
    LayOutSlots();
    if (opCommandsType == OperationCommandsType::ProgOp) LockProgressionSlots();
    UpdateUIIdle();
    SetActive(playerOperation->state == PlayerOperationState::Idle);
}

void OperationBriefingUnits::LayOutSlots() {
    const OperationsData* data = playerOperation->GetData();
    const auto names =
        data ? unitTools->FindSortedUnitNames(data->unitsnames) : std::vector<std::string>{};
    const int count = static_cast<int>(names.size());
    // Rounds up to full rows: 4 names give 3 / 3 + 1 = 2 rows, so 6 slots with two fillers. With
    // no names, -1 / 3 truncates to 0 and one row of fillers remains.
    const int rows = (count - 1) / SlotsPerRow + 1;
    const int slotsShown =
        opCommandsType == OperationCommandsType::Tutorial ? 1 : rows * SlotsPerRow;

    for (int index = 0; QQuickItem * row : briefingRows) row->setVisible(index++ < rows);
    for (OperationBriefingUnit* slot : briefingUnits) {
        const int index = slot->unitIndex;
        slot->SetActive(index < slotsShown);
        slot->SetHasUnit(index < count);
        slot->SetUnitName(index < count ? names[index] : "");
    }
}

// The order of steps decides the result. UpdateUILockedUnits can add locks but not lift them, so
// old locks are cleared first, and the tutorial's rules for the first two slots come last to
// override the area check.
void OperationBriefingUnits::LockProgressionSlots() {
    for (OperationBriefingUnit* slot : briefingUnits) slot->SetIsLocked(false);

    const bool isInTutorial = !gameController->IsMainTutorialFinished();
    const UnitsData* wanted =
        isInTutorial ? gameConfig->FindUnitsData(BuildingType::Firestation, UnlockLevel::A)
                     : progressionOpsController->CurrentProgressionOpUnitData();
    if (wanted) {
        const auto slot =
            std::ranges::find(briefingUnits, wanted->unitname, &UnitDisplay::UnitName);
        if (slot != briefingUnits.end()) (*slot)->SetIsLocked(!unitTools->HasUnit(*wanted));
    }
    UpdateUILockedUnits();

    if (!isInTutorial) return;
    briefingUnits[0]->SetIsLocked(false);
    briefingUnits[1]->SetIsLocked(unitTools->GetTotalUnitCount() < 2);
}

void OperationBriefingUnits::UpdateUILockedUnits() {
    if (!playerOperation) return;
    for (OperationBriefingUnit* slot : briefingUnits)
        if (slot->HasUnit() &&
            !unitTools->HasUnitTypeInArea(slot->UnitName(), playerOperation->playArea))
            slot->SetIsLocked(true);
}

void OperationBriefingUnits::UpdateUIIdle() {
    if (!playerOperation || playerOperation->state != PlayerOperationState::Idle) return;
    auto assigned = operationsController->FindAssignedUnits(*playerOperation);
    // Each slot first takes a unit of its type that has no preferred index, else the one that
    // prefers this slot. A taken unit leaves the local list, so two slots of the same type show
    // two different units.
    for (OperationBriefingUnit* slot : briefingUnits) {
        auto unit = std::ranges::find_if(assigned, [slot](const auto& candidate) {
            return !candidate->preferredBriefingUnitIndex &&
                   candidate->Unitname() == slot->UnitName();
        });
        if (unit == assigned.end())
            unit = std::ranges::find(assigned, slot->unitIndex,
                                     &PlayerUnit::preferredBriefingUnitIndex);
        // Read the unit before erasing it, as the erase invalidates the iterator.
        slot->SetPlayerUnit(unit == assigned.end() ? nullptr : *unit);
        if (unit != assigned.end()) assigned.erase(unit);
    }
}

void OperationBriefingUnits::OnClickBriefingUnit(const OperationBriefingUnit& slot) {
    if (slot.IsAssigned()) SelectSentUnit(*slot.GetPlayerUnit());
    else AskForUnit(slot);
    VuskSelection::Current().selectedBriefingUnitIndex = slot.unitIndex;
}

void OperationBriefingUnits::SelectSentUnit(const PlayerUnit& unit) {
    NextFrame([this, sceneUnit = Handle(unitTools->FindSceneUnit(unit))] {
        if (sceneUnit) gameController->GetMainView()->SelectUnit(sceneUnit);
    });
    operationCanvasController->Dismiss();
}

void OperationBriefingUnits::AskForUnit(const OperationBriefingUnit& slot) {
    using enum Tutorial3Task;
    TutorialTasks::Complete({_3_SelectUnitForFirstOpInPopup,
                             _7_SelectUnit1ForSecondOperationInPopup,
                             _7_SelectUnit2ForSecondOperationInPopup});

    const std::string& unitName = slot.UnitName();
    const UnitsData* data = gameConfig->FindUnitData(unitName);
    const bool isAtHand = data && unitTools->HasUnit(*data) &&
                          unitTools->HasUnitTypeInArea(unitName, playerOperation->playArea);
    // During the main tutorial the tap leads to the map even if no such unit is at hand, so
    // neither the lock nor the shop comes into play.
    if (isAtHand || !gameController->IsMainTutorialFinished()) {
        const Handle operation(gameController->FindSceneOperation(playerOperation.get()));
        // The name is captured as a copy, because the slot may be renamed before the next frame.
        NextFrame([this, operation, unitName] {
            if (operation)
                gameController->GetMainView()->SelectUnitForOperation(operation, unitName);
        });
    } else if (slot.IsLocked()) {
        // Returns without dismissing, so the panel stays open for whoever handles the locked slot.
        return OnClickLockedUnit(slot);
    } else {
        OpenShopForUnit(data);
    }
    operationCanvasController->Dismiss();
}

void OperationBriefingUnits::OpenShopForUnit(const UnitsData* unitData) {
    if (!unitData) return;
    gameController->GetMainView()->OpenShop(ShopItemCategory::Units,
                                            HowShopWasEntered::PopupOperationProgressionUnitClick);
    NextFrame([type = unitData->buildingtype] {
        if (auto* shop = FindInScene<ShopView>(Inactive::Include)) shop->ScrollUnitsTo(type);
    });
}

// Runs on the shared runner instead of a routine of this widget, because callers dismiss the panel
// in the same tap. The guard is there for actions that capture this.
void OperationBriefingUnits::NextFrame(std::function<void()> action) {
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, Guard(this, std::move(action)));
}

}  // namespace vusk

#include "moc_OperationBriefingUnits.cpp"
