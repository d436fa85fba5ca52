#include "screens/panels/building/BuildingUpgradeCommands.h"

#include "backend/shop/ShopController.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/panels/building/BuildingSelectionDisplay.h"
#include "screens/panels/building/FinishBuildButtons.h"
#include "screens/popups/PopupUpgradeCosts.h"
#include "screens/stats/GearLook.h"
#include "screens/stats/StatDisplayWithTime.h"
#include "screens/stats/WidgetUnitWithFrame.h"
#include "services/tracking/TrackingController.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

std::shared_ptr<PlayerBuilding> Selected() {
    const auto& selected = VuskSelection::Current().selectedBuilding;
    return selected ? selected->playerBuilding : nullptr;
}

}  // namespace

void BuildingUpgradeCommands::Initialize() {
    TutorialControls::Bind(*buttonUpgrade, UserInteraction::BuildingUpgradeCommandsUpgrade, this,
                           [this] { Buy(); });
    TutorialControls::Bind(*buttonClose, UserInteraction::BuildingUpgradeCommandsClose, this,
                           [this] { OnButtonClose(); });
    UISnapTarget::AddTo(*buttonUpgrade, SnapTargetId::PurchaseUpgradeButton);
    finishBuildButtons->OnHideParentContainer.Subscribe(this, [this] { OnButtonClose(); });
}

void BuildingUpgradeCommands::OnSetActive(bool value) {
    if (!value) return;
    TutorialTasks::Complete({Tutorial3Task::_5_SelectUpgradeCommandForFirstUpgrade,
                             Tutorial3Task::_5_SelectUpgradeCommandForFinishUpgrade});
    UpdateUI();
}

void BuildingUpgradeCommands::ShowPresence(float presence) {
    RectTransform().setScale(curveFadeInScale.Evaluate(presence));
    canvasOverlay->setOpacity(presence);
}

void BuildingUpgradeCommands::FixedUpdate() {
    const auto building = Selected();
    if (!IsActive() || !building) return;
    if (!gameController->IsMainTutorialFinished()) UpdateUIButtonBuyUpgrade();
    // An upgrade that ends by itself leaves nothing to do here, just as one that is finished early.
    else if (isUpgradeInProgress && !buildingUpgradeTools->IsUpgradeInProgress(building.get()))
        OnButtonClose();
}

void BuildingUpgradeCommands::UpdateUI() {
    const auto building = Selected();
    if (!building) return;
    buildingSelectionDisplay->SetPlayerBuilding(building);
    Publish(isUpgradeInProgress, buildingUpgradeTools->IsUpgradeInProgress(building.get()));

    costs = buildingUpgradeTools->GetBuildingUpgradeCosts(building.get());
    upgradeCosts->SetCosts(costs);
    upgradeCosts->SetIsUpgradeInProgress(isUpgradeInProgress);
    UpdateUIButtonBuyUpgrade();
    buttonUpgrade->SetActive(!isUpgradeInProgress);

    const int level = buildingUpgradeTools->GetBuildingLevel(*building);
    ShowUnlockedUnit(*building, level + 1);
    ShowTime(*building);
    for (LevelStars* stars : {levelStars, nextLevelStars})
        stars->SetBuildingType(building->buildingType);
    levelStars->SetCount(level + 1);
    nextLevelStars->SetCount(level + 2);
}

void BuildingUpgradeCommands::UpdateUIButtonBuyUpgrade() {
    buttonUpgrade->SetButtonInteractable(
        !buildingUpgradeTools->IsUpgradeInProgress(Selected().get()) &&
        (gameController->IsMainTutorialFinished() || (costs && gameController->CanAfford(*costs))));
}

void BuildingUpgradeCommands::ShowUnlockedUnit(const PlayerBuilding& building, int nextLevel) {
    const UnlockLevel tier = BuildingUpgradeTools::GetBuildingUnlockLevel(nextLevel);
    const UnitsData* unit = tier == UnlockLevel::None
                                ? nullptr
                                : gameConfig->FindUnitsData(building.buildingType, tier);
    unitWithFrame->SetData(unit);
    Publish(unlocksUnit, unit && !unitTools->IsUnlocked(*unit, building.playArea));
    unitWithFrame->SetActive(unlocksUnit);
}

void BuildingUpgradeCommands::ShowTime(const PlayerBuilding& building) {
    std::shared_ptr<IPurchaseTime> time;
    if (isUpgradeInProgress) {
        time = buildingUpgradeTools->GetUpgradeData(building);
        statsBuildTimeLeft->SetPurchaseTime(time);
        finishBuildButtons->SetPurchaseTime(time);
        finishBuildButtons->SetGearId(GearId::Building(&building));
    } else {
        time = std::make_shared<FixedPurchaseTime>(
            buildingUpgradeTools->GetBuildingUpgradeDuration(building));
    }
    statsBuildTimeLeft->SetIsUpgradeInProgress(isUpgradeInProgress);
    textUpgradeDuration->SetMarkup(VuskExtensions::ToUpgradeTimeUtcLeftStringShort(
        time->PurchaseTimeFinishUtc(), VuskExtensions::ClockSymbolStyle::Grey));
}

void BuildingUpgradeCommands::Buy() {
    const auto building = Selected();
    // A second tap, while the panel slides away, must not buy again.
    if (!building || !IsActive()) return;
    GetMainView()->ChangeToNormal();
    shopController->Purchase(
        buildingUpgradeTools->GetBuildingUpgradeCosts(building.get()),
        EnumName(building->buildingType), true, Guard(this, [this] { StartUpgrade(); }), [] {},
        ShopItemCategory::Buildings, GearLook::Sprite(building->buildingType), Color{1, 1, 1, 1});
}

void BuildingUpgradeCommands::StartUpgrade() {
    const auto building = Selected();
    if (!building) return Log::Error("No building is selected. Cannot start its upgrade.");
    buildingUpgradeTools->UpgradeBuilding(*building);
    TutorialTasks::Complete(Tutorial3Task::_5_PurchaseFirstUpgrade);
    audioController->Play(Clips::ShopItemBought);
    gameController->Save({}, SaveTarget::LocalOnly);
    trackingController->TrackBuildingUpgrade(*building, UpgradePhase::UpgradeStarted, 0);
}

}  // namespace vusk

#include "moc_BuildingUpgradeCommands.cpp"
