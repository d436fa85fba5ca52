/*
 * Shows the building selected in VuskSelection and acts on it. The selection is looked up afresh
 * rather than stored, so drawing and button handlers follow it when it changes. UpdateUI redraws
 * the whole panel, while UpdateButtons, called again and again by the base, notices the end of a
 * construction and asks for that redraw. Upgrading only switches the main view to another mode;
 * moving a building first goes through a popup, whose confirmation leads to Relocate.
 */
#include "screens/panels/building/BuildingCommands.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "progression/profile/PlayerStatsController.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewMode.h"
#include "screens/panels/building/BuildingSelectionDisplay.h"
#include "screens/panels/building/BuildingSelectionUnit.h"
#include "screens/popups/PopupConfirmRelocateBuilding.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/VuskSelection.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk {
namespace {

constexpr int LotsPerRow = 4;

// Null when nothing is selected and also when the scene building has no record, so callers need
// one check for both.
const PlayerBuilding* Selected() {
    const auto& selected = VuskSelection::Current().selectedBuilding;
    return selected ? selected->playerBuilding.get() : nullptr;
}

bool IsBuilt() {
    return Selected() && Selected()->IsBuilt();
}

}  // namespace

void BuildingCommands::Awake() {
    using TutorialControls::Bind;
    Bind(*buttonRelocate, UserInteraction::BuildingCommandsRelocate, this,
         [this] { OnButtonRelocate(); });
    // UpdateUIUpgradable shows one of the two at a time, so they can share lock, handler and snap
    // target.
    for (VuskButton* button : {buttonUpgrade, buttonUpgradeSpeedUp}) {
        Bind(*button, UpgradeInteraction(), this, [this] { OnButtonLevelUp(); });
        UISnapTarget::AddTo(*button, SnapTargetId::BuildingCommandsUpgradeButton);
    }
    Bind(*buttonClose, UserInteraction::BuildingCommandsClose, this,
         [this] { GetMainView()->ChangeToNormal(); });
    // A template may leave this button out. Its binding has to stay last, since the return skips
    // whatever follows.
    if (!buttonSell) return;
    Bind(*buttonSell, UserInteraction::BuildingCommandsSell, this,
         [this] { buildingTools->RequestSell(VuskSelection::Current().selectedBuilding.Get()); });
    buttonSell->SetActive(false);
}

bool BuildingCommands::HasMaxBuildingUpgradeLevel() const {
    return Selected() && buildingUpgradeTools->HasMaxBuildingUpgradeLevel(*Selected());
}

bool BuildingCommands::IsUpgradeInProgress() const {
    return Selected() && buildingUpgradeTools->IsUpgradeInProgress(Selected());
}

std::shared_ptr<PlayerObjectUpgrade> BuildingCommands::Upgrade() const {
    return Selected() ? buildingUpgradeTools->GetUpgradeData(*Selected()) : nullptr;
}

std::optional<Costs> BuildingCommands::UpgradeCosts() const {
    if (!Selected()) return {};
    return buildingUpgradeTools->GetBuildingUpgradeCosts(Selected());
}

void BuildingCommands::UpdateUI() {
    if (!Selected()) return;
    const auto building = VuskSelection::Current().selectedBuilding->playerBuilding;
    const int level = buildingUpgradeTools->GetBuildingLevel(*building);
    buildingSelectionDisplay->SetPlayerBuilding(building);
    ShowLots(*building, level);
    levelStars->SetBuildingType(building->buildingType);
    // Levels count from zero and stars from one: level 0 shows one star.
    levelStars->SetCount(level + 1);
    // Remembered so that UpdateButtons can tell when the construction drawn here has ended.
    showsConstruction = !IsBuilt();
    buttonRelocate->SetButtonInteractable(IsBuilt());
    UpdateUIUpgradable();
}

void BuildingCommands::ShowLots(const PlayerBuilding& building, int level) {
    // The second row appears as soon as the first is full, to show what the next upgrade adds.
    const int capacity = level + 1;
    // At level 2 the capacity is 3, so one row is enough and its last lot, index 3, is the next to
    // unlock. At level 3 the capacity is 4 and the next lot, index 4, needs the second row.
    const bool hasTwoRows = capacity >= LotsPerRow;
    goRow2->setVisible(hasTwoRows);
    rectResizeContainer->setImplicitHeight(hasTwoRows ? height2Rows : height1Row);

    const auto units = gameController->FindAssignedUnits(&building);
    int index = 0;
    // Position in the search result decides what a lot shows. With level 1 and one unit, index 0
    // holds the unit, index 1 is free, index 2 is locked as the next one and index 3 is plainly
    // locked. Units beyond the capacity get no lot.
    for (auto* lot : FindAllBelow<BuildingSelectionUnit>(*rectResizeContainer)) {
        lot->SetActive(hasTwoRows || index < LotsPerRow);
        if (index < capacity) lot->ShowUnlocked(index < std::ssize(units) ? units[index] : nullptr);
        else lot->ShowLocked(index == capacity);
        ++index;
    }
}

void BuildingCommands::UpdateButtons() {
    // UpdateUI clears the flag, so a finished construction causes one redraw and not one at each
    // tick.
    if (showsConstruction && IsBuilt()) UpdateUI();
    // While a tutorial runs, the button keeps the state it has, so this loop does not override it.
    if (buttonSell && !tutorialGate->IsAnyTutorialRunning())
        buttonSell->SetButtonInteractable(IsBuilt());
}

void BuildingCommands::OnButtonLevelUp() {
    GetMainView()->ChangeViewMode(MainViewMode::BuildingUpgradeCommands);
}

void BuildingCommands::OnButtonRelocate() {
    if (!Selected()) return;
    // The count is taken in the building's own play area: with only one there, the move is refused
    // before any popup opens.
    if (buildingTools->FindBuildings(Selected()->playArea).size() < 2)
        return animationCanvas->TextCannotRelocateLastBuilding();
    if (!IsBuilt()) return Log::Warning("Building not built. Cannot move.");

    auto* popup = popupHelper->ShowConfirmRelocateBuilding();
    if (!popup) return;
    popup->SetSceneBuilding(VuskSelection::Current().selectedBuilding.Get());
    // The popup hands over the building it was opened for, so Relocate does not depend on what is
    // selected by then.
    popup->OnConfirm().Subscribe(this, &BuildingCommands::Relocate);
    const Costs cost = buildingTools->GetRelocationCost(Selected());
    Log::Info("relocationCost: {0}", cost.ToString());
    popup->SetCosts(cost);
}

// Runs once the player has confirmed. The animation receives the building before it goes to the
// inventory, and the save comes after the move so that it includes it.
void BuildingCommands::Relocate(SceneBuilding& sceneBuilding) {
    animationCanvas->TextTapBuildingInInventory();
    animationCanvas->SceneBuildingToInventory(&sceneBuilding);
    buildingTools->MoveToInventory(sceneBuilding);
    gameController->Save({}, SaveTarget::LocalOnly);
    GetMainView()->ChangeToNormal();
    playerStatsController->AfterRelocateBuilding();
}

}  // namespace vusk

#include "moc_BuildingCommands.cpp"
