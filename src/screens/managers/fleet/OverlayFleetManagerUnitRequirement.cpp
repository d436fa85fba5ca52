/*
 * Turns a tap on the requirement bubble's button into the step that is lacking: buying a building,
 * starting an upgrade or asking listeners to speed one up. The handler takes the building type
 * from the bubble, the area from the play area controller and the case from the published
 * requirement. Both kinds of purchase go through Purchase, whose success callback changes the game
 * state first and then calls OnAfterPurchase to save and return to the main view.
 */
#include "screens/managers/fleet/OverlayFleetManagerUnitRequirement.h"

#include "backend/shop/ShopController.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/managers/MapJumps.h"
#include "screens/panels/operation/OverlayProgressionUnitRequirement.h"
#include "screens/stats/GearLook.h"
#include "services/tracking/TrackingController.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "ui/animations/AnimationCanvas.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk {

void OverlayFleetManagerUnitRequirement::Awake() {
    overlayProgressionUnitRequirement->goToShopOnButtonClick = false;
    overlayProgressionUnitRequirement->OnButtonShopClicked.Subscribe(
        this, &OverlayFleetManagerUnitRequirement::OnRequirementButtonShopClicked);
}

void OverlayFleetManagerUnitRequirement::OnRequirementButtonShopClicked() {
    const BuildingType type = overlayProgressionUnitRequirement->GetBuildingType();
    const int area = playAreasController->LastValidSelectedPlayArea();
    switch (Requirement()) {
    case FleetManagerUnitRequirement::BuyBuilding: return BuyBuilding(type, area);
    case FleetManagerUnitRequirement::UpgradeBuilding: return BuyUpgrade(type, area);
    case FleetManagerUnitRequirement::SpeedUpUpgradeBuilding: return SpeedUp(type, area);
    }
    // Reached only if the number matches no enumerator, since each case above returns.
    Log::Error("Not implemented yet. {}", requirement);
}

void OverlayFleetManagerUnitRequirement::SpeedUp(BuildingType type, int area) {
    const auto building = buildingUpgradeTools->FindHighestLevelBuilding(area, type);
    if (!building) return;
    // Has to be set before the event is raised: the event carries no argument, so listeners find
    // the building through the selection.
    VuskSelection::Current().selectedBuilding = buildingTools->FindSceneBuilding(building.get());
    OnButtonSpeedUp();
}

void OverlayFleetManagerUnitRequirement::BuyUpgrade(BuildingType type, int area) {
    const auto building = buildingUpgradeTools->FindHighestLevelBuilding(area, type);
    if (!building) return Log::Error("playerBuilding == null");
    // The callback holds the building found here, so it upgrades the one whose costs were asked
    // for, even if another has become the highest by then.
    Purchase(buildingUpgradeTools->GetBuildingUpgradeCosts(building.get()), type, true,
             [this, building] {
                 buildingUpgradeTools->UpgradeBuilding(*building);
                 TutorialTasks::Complete(Tutorial3Task::_5_PurchaseFirstUpgrade);
                 // Saves, so it has to follow the upgrade, or the save could miss it.
                 OnAfterPurchase();
                 trackingController->TrackBuildingUpgrade(*building, UpgradePhase::UpgradeStarted,
                                                          0);
                 // Comes after OnAfterPurchase has opened the main view, so that the player ends
                 // at the upgrade panel.
                 MapJumps::ToUpgradePanel(*building);
             });
}

void OverlayFleetManagerUnitRequirement::BuyBuilding(BuildingType type, int area) {
    // A building beyond a limit could never be placed.
    if (buildingTools->HasMaxBuildingCount(area, true))
        return Inject<AnimationCanvas>()->TextMaxBuildingsPerArea();
    if (buildingTools->HasMaxBuildingPerTypeCount(area, type, true))
        return Inject<AnimationCanvas>()->TextMaxBuildingsPerTypePerArea();
    // Type and area are captured by value, so selecting another area before the purchase succeeds
    // does not move the building there.
    Purchase(buildingTools->GetNextBuildingCosts(type, area), type, false, [this, type, area] {
        shopController->PurchaseBuilding(type, area);
        TutorialTasks::Complete(Tutorial3Task::_4_PurchaseFirstBuilding);
        OnAfterPurchase();
    });
}

void OverlayFleetManagerUnitRequirement::Purchase(const Costs& costs, BuildingType type,
                                                  bool isUpgrade, std::function<void()> onSuccess) {
    // The callbacks use this widget's members, hence the Guard around them.
    shopController->Purchase(costs, std::string(EnumName(type)), isUpgrade,
                             Guard(this, std::move(onSuccess)), {}, ShopItemCategory::Buildings,
                             GearLook::Sprite(type), Color{1, 1, 1, 1});
}

void OverlayFleetManagerUnitRequirement::OnAfterPurchase() {
    audioController->Play(Clips::ShopItemBought);
    gameController->Save({}, SaveTarget::LocalOnly);
    gameController->GetMainView()->OpenMainView();
}

}  // namespace vusk

#include "moc_OverlayFleetManagerUnitRequirement.cpp"
