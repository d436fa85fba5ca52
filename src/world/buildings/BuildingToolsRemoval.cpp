/*
 * Takes buildings off the map, either back into the inventory or for good against a partial
 * refund. Both ways first turn the stationed units into inventory purchases and then run
 * DestroyBuilding, which removes whatever is still assigned to the building. A sale passes
 * CheckCanSell when the popup is requested and again when it is confirmed. Only a sale erases the
 * building's saved state and upgrades. A relocated building keeps its guid, under which those
 * entries can be found again.
 */
#include <ranges>

#include "backend/rewards/IRewardsController.h"
#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupSellGear.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/labels/UnitLabel.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// Of all that the building and its upgrades cost.
constexpr double RefundShare = 0.2;

/// So that placing it again starts no new construction.
void KeepIdentity(UnplacedPurchase& purchase, const auto& record) {
    purchase.purchaseTimeOverride = PurchaseTime::FromIPurchaseTime(record);
    // Levels are looked up by guid, so a purchase with a new guid would lose the upgrades of the
    // building it stands for.
    purchase.guid = record.guid;
}

}  // namespace

// Charges the coin part of the upgrade that led to the present level. A building at level 3 asks
// for the step from level 2, which reads the table row of level 3. Other currencies in that row
// are dropped.
Costs BuildingTools::GetRelocationCost(const PlayerBuilding* playerBuilding) const {
    if (!playerBuilding) {
        Log::Error("Player building is null. Cannot get relocation cost");
        return {};
    }
    const int level = buildingUpgradeTools->GetBuildingLevel(*playerBuilding);
    const Costs lastUpgrade =
        buildingUpgradeTools->GetBuildingUpgradeCosts(playerBuilding, level - 1);
    return {{CurrencyType::Coins, lastUpgrade.Coins()}};
}

// The units must go first, because DestroyBuilding destroys those still assigned to the building.
// The saved state and upgrades stay untouched, and nothing is saved here.
void BuildingTools::MoveToInventory(SceneBuilding& buildingToRemove) {
    const PlayerBuilding& building = *buildingToRemove.playerBuilding;
    MoveUnitsToInventory(building);
    KeepIdentity(
        *shopController->AddToInventory(building.buildingType, InventoryAddReason::BuildingRelocate,
                                        building.playArea),
        building);
    DestroyBuilding(&buildingToRemove);
}

// Only adds the purchases and plays the animation. The units stay in the scene until the caller
// runs DestroyBuilding. With A, B and C stationed, C is added first and A last, which leaves A in
// front.
void BuildingTools::MoveUnitsToInventory(const PlayerBuilding& playerBuilding) {
    // Each purchase goes to the front, so they end up in the order they were stationed in.
    const auto stationed = gameController->FindAssignedUnits(&playerBuilding);
    for (SceneUnit* sceneUnit : stationed | std::views::reverse) {
        const UnitsData* data = sceneUnit->playerUnit->GetData();
        if (!data) continue;
        KeepIdentity(*shopController->AddToInventory(*data, InventoryAddReason::BuildingRelocate,
                                                     playerBuilding.playArea),
                     *sceneUnit->playerUnit);

        // The cast gives null for a missing label or one of another kind. The despawn animation
        // plays only for units whose label is showing at this moment.
        const auto* label = dynamic_cast<const UnitLabel*>(sceneUnit->Label());
        if (label && label->IsContainerActiveInHierarchy())
            animationCanvas->DespawnSceneUnit(*sceneUnit);
    }
}

// Keeps the order of `linkedUnits` and stops adding at the capacity. At level 2 the capacity is 3,
// so of five matching purchases the first three are taken. The limit is the whole capacity; units
// already stationed are not subtracted. Purchases without unit data or for another building type
// are passed over.
BuildingTools::Purchases BuildingTools::SelectUnitsToMoveIn(const PlayerBuilding& playerBuilding,
                                                            const Purchases& linkedUnits) const {
    const int capacity = buildingUpgradeTools->GetBuildingCapacity(playerBuilding);
    Purchases selected;
    for (const auto& purchase : linkedUnits) {
        const UnitsData* data = gameController->FindUnitData(purchase.get());
        if (data && data->buildingtype == playerBuilding.buildingType &&
            std::ssize(selected) < capacity)
            selected.push_back(purchase);
    }
    return selected;
}

void BuildingTools::DestroyBuilding(SceneBuilding* sceneBuilding) {
    if (!sceneBuilding) return Log::Error("Failed to destroy building");
    // A copy of the shared pointer, since the record is still needed for the last event, after the
    // scene object has been removed.
    const auto building = sceneBuilding->playerBuilding;
    OnBeforeBuildingRemoved(building);

    const auto stationed = gameController->FindAssignedUnits(building.get());
    // All patrols end before the first unit is destroyed, so DestroyPatrol never meets a unit that
    // is already gone.
    for (SceneUnit* sceneUnit : stationed) gameController->DestroyPatrol(*sceneUnit->playerUnit);
    for (SceneUnit* sceneUnit : stationed) unitTools->DestroyUnit(sceneUnit);

    guidToPlayerBuilding.erase(building->guid);
    sceneObjects->RemoveFromScene(*sceneBuilding);
    OnAfterBuildingRemoved(building);
}

// The other buildings of the same type and area must have a free lot for each unit assigned to
// this one. Three units pass with three free lots and fail with two. The units are counted in the
// save game, not in the scene.
bool BuildingTools::HasEnoughLotsToSell(const SceneBuilding* sceneBuilding) const {
    if (!saveGame || !sceneBuilding) return false;
    const auto& building = sceneBuilding->playerBuilding;
    const auto unitCount = std::ranges::count_if(saveGame->units, [&](const auto& unit) {
        return unit->IsAssignedBuilding(building.get());
    });

    PlayerBuildings others = FindBuildings(building->buildingType, building->playArea);
    // The building's own lots disappear with it, so they must not count as free.
    std::erase(others, building);
    return FreeParkingLots(others).free >= unitCount;
}

// Despite being const, this shows the player a text when the building is the last one or lots are
// lacking. The other refusals show none. The test for a pending destruction keeps a building from
// being sold twice.
bool BuildingTools::CheckCanSell(const SceneBuilding* sceneBuilding) const {
    if (!sceneBuilding || sceneBuilding->IsDestroyPending()) return false;
    if (sceneObjects->AllSceneBuildings().size() < 2) {
        animationCanvas->TextCannotSellLastBuilding();
        return false;
    }
    if (!HasEnoughLotsToSell(sceneBuilding)) {
        animationCanvas->TextCannotSellInsufficientLots();
        return false;
    }
    if (!sceneBuilding->playerBuilding->IsBuilt()) {
        Log::Warning("Building not built. Cannot sell.");
        return false;
    }
    return true;
}

// Adds up the building's price and each upgrade it has finished, then takes the share once. At
// level 2 the loop adds the steps from 0 and from 1. A total of 1503 coins gives 300.6, rounded up
// to 301; rounding each part separately could pay more.
Costs BuildingTools::GetSellRevenue(const SceneBuilding* sceneBuilding) const {
    if (!sceneBuilding) {
        Log::Warning("sceneBuilding is null. Cannot calculate proper sale revenue.");
        return {};
    }
    const PlayerBuilding& building = *sceneBuilding->playerBuilding;
    Costs costs = GetNextBuildingCosts(building.buildingType, building.playArea, -1);
    for (int level = 0; level < buildingUpgradeTools->GetBuildingLevel(building); ++level)
        costs.Add(buildingUpgradeTools->GetBuildingUpgradeCosts(&building, level));
    costs.MultiplyAndRoundUp(RefundShare);
    return costs;
}

// Sells nothing itself; the sale happens in the popup's first callback.
void BuildingTools::RequestSell(SceneBuilding* sceneBuilding) {
    if (!sceneBuilding) return Log::Warning("sceneBuilding is null. Cannot sell.");
    if (!CheckCanSell(sceneBuilding)) return Log::Warning("Cannot sell.");
    Log::Info("Sell building: {} for {}", sceneBuilding->playerBuilding->ToString(),
              GetSellRevenue(sceneBuilding).ToString());

    PopupSellBuilding* popup = popupHelper->ShowSellBuilding();
    if (!popup) return;
    popup->SetSceneBuilding(*sceneBuilding);
    // The popup outlives this call, so the callback holds a Handle instead of the raw pointer.
    // Sell repeats the checks, because lots and buildings may have changed while the popup was
    // open. The main view returns to normal even if Sell refuses.
    popup->SetCallbacks(
        [this, building = Handle(sceneBuilding)] {
            Sell(building);
            if (MainView* mainView = gameController->GetMainView()) mainView->ChangeToNormal();
        },
        {});
}

void BuildingTools::Sell(SceneBuilding* sceneBuilding) {
    if (!saveGame) return Log::Warning("saveGame == null. Cannot sell.");
    if (!CheckCanSell(sceneBuilding)) return Log::Warning("Cannot sell.");

    // Keeps the record alive past DestroyBuilding, as its guid is needed to clean up the save
    // game.
    const auto building = sceneBuilding->playerBuilding;
    // Must be computed before anything is removed, since it reads the building's level and record.
    const Costs revenue = GetSellRevenue(sceneBuilding);
    MoveUnitsToInventory(*building);
    DestroyBuilding(sceneBuilding);
    rewardsController->CollectBuildingSale(revenue.Values());

    // Unlike a relocated building, a sold one never returns under this guid, so its entries go.
    // This has to precede the sorting, which would otherwise give the sold building an index.
    saveGame->buildingStates.erase(building->guid);
    saveGame->buildingUpgradesIndividual.erase(building->guid);
    SortBuildingSpawnIndices();
    // Comes last, so that the refund, the erased entries and the new indices are saved together.
    gameController->Save({}, SaveTarget::LocalOnly);
}

// Closes the gap that a sale leaves: indices 0, 1 and 3 become 0, 1 and 2. The numbering runs over
// all building states, regardless of type or area, and equal indices keep the container's order.
// The pointers lead into the save game, so it is changed in place. Needs a save game, which Sell
// has checked.
void BuildingTools::SortBuildingSpawnIndices() {
    std::vector<PlayerBuildingState*> states;
    for (auto& entry : saveGame->buildingStates) states.push_back(&entry.second);
    std::ranges::stable_sort(states, {}, &PlayerBuildingState::spawnIndex);
    int next = 0;
    for (PlayerBuildingState* state : states) state->spawnIndex = next++;
}

}  // namespace vusk
