/*
 * Answers questions about the player's units from the save game and the config tables, and sells
 * units. Counting is the base of much of it: GetUnitCount decides ownership, the limit per type
 * and, through FindCostsData, the price row of the next unit. Units standing in the world and
 * purchases not yet placed are separate lists, and each query chooses whether the second one
 * counts. A sale runs from RequestSell through the popup to Sell, which works out the refund while
 * the unit still exists, and then to DestroyUnit.
 */
#include "world/units/UnitTools.h"

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Random.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupSellGear.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"
#include "world/RowCosts.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

/// Of the coins that the last unit of its type cost. Tickets come back whole.
constexpr double CoinRefundShare = 0.5;

}  // namespace

// The lookup by guid belongs to one save game and is rebuilt with it. Units without a guid are
// left out, as FindByGuid refuses an empty one anyway.
void UnitTools::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    AbstractPlayerTools::OnSaveGameLoaded(loaded);
    guidToPlayerUnits.clear();
    for (const auto& unit : saveGame->units)
        if (!unit->guid.empty()) guidToPlayerUnits.emplace(unit->guid, unit);
}

std::string UnitTools::NewGuid() {
    return Random::NewGuid();
}

// Types are compared by name. With an area given, a unit whose home cannot be found is not
// counted, though it is without one, so the counts of the areas may add up to less than the total.
// Without a save game the count is 0.
int UnitTools::GetUnitCount(const UnitsData& data, bool includePurchased,
                            std::optional<int> playArea) const {
    if (!saveGame) return 0;
    const auto isPlaced = [&](const std::shared_ptr<PlayerUnit>& unit) {
        const UnitsData* row = unit->GetData();
        if (!row || row->unitname != data.unitname) return false;
        if (!playArea) return true;
        const auto home = buildingTools->FindPlayerBuilding(*unit);
        return home && IsSameArea(home->playArea, *playArea);
    };
    const auto isWaiting = [&](const std::shared_ptr<UnplacedPurchase>& purchase) {
        return includePurchased && purchase->itemCategory == ShopItemCategory::Units &&
               purchase->GetUnitName() == data.unitname &&
               (!playArea || IsSameArea(purchase->playArea, *playArea));
    };
    return static_cast<int>(std::ranges::count_if(saveGame->units, isPlaced) +
                            std::ranges::count_if(saveGame->unplacedPurchases, isWaiting));
}

// A unit that was bought but not yet placed counts as owned.
bool UnitTools::HasUnit(const UnitsData& data) const {
    return GetUnitCount(data, true) > 0;
}

bool UnitTools::HasUnit(const UnitsData& data, int playArea) const {
    return GetUnitCount(data, true, playArea) > 0;
}

// Goes by the types in the config, so a unit whose type has no row there is not counted.
int UnitTools::GetTotalUnitCount() const {
    int count = 0;
    for (const UnitsData& data : gameConfig->units) count += GetUnitCount(data, true);
    return count;
}

bool UnitTools::HasAllUnits() const {
    return saveGame && std::ranges::all_of(gameConfig->units,
                                           [this](const UnitsData& data) { return HasUnit(data); });
}

// Unplaced purchases use up the limit as well. At a limit of 24, 20 units in the area and 4
// waiting for it are enough to reach it.
bool UnitTools::HasMaxUnitCount(const UnitsData& data, int playArea) const {
    return GetUnitCount(data, true, playArea) >= GetMaxUnitTypeCount();
}

int UnitTools::GetMaxUnitTypeCount() const {
    return gameSettings->GetInt("maxUnitTypeCount", 24);
}

// Purchases that came back through the relocation of a building are counted only on request, which
// keeps them apart from the rest of the inventory.
int UnitTools::UnitsInInventory(BuildingType buildingType, bool includeRelocateUnits,
                                int playArea) const {
    if (!saveGame) return 0;
    return static_cast<int>(
        std::ranges::count_if(saveGame->unplacedPurchases, [&](const auto& purchase) {
            return purchase->itemCategory == ShopItemCategory::Units &&
                   (includeRelocateUnits ||
                    purchase->addReason != InventoryAddReason::BuildingRelocate) &&
                   IsSameArea(purchase->playArea, playArea) &&
                   gameConfig->GetBuildingTypeFrom(purchase->GetUnitName()) == buildingType;
        }));
}

// The units are found through their buildings. Without includeMergedAreas the exact comparison of
// area numbers drops buildings that belong to an area merged with this one.
std::vector<SceneUnit*> UnitTools::FindUnitsInArea(int playArea, bool includeMergedAreas) const {
    std::vector<SceneUnit*> units;
    for (const auto& building : buildingTools->FindBuildings(playArea))
        if (includeMergedAreas || building->playArea == playArea)
            std::ranges::copy(gameController->FindAssignedUnits(building.get()),
                              std::back_inserter(units));
    return units;
}

// Looks at the scene units of the area's buildings, merged areas included, so a purchase that is
// not yet placed does not count here, unlike in HasUnit.
bool UnitTools::HasUnitTypeInArea(std::string_view unitName, int playArea) const {
    return std::ranges::any_of(FindUnitsInArea(playArea, true),
                               [&](const SceneUnit* unit) { return unit->UnitName() == unitName; });
}

// The list holds one entry per unit and not per type, so two units of one type appear twice.
// Unplaced purchases are not in it, and with onlyBuilt neither are units still in progress.
bool UnitTools::CanServe(const OperationsData& operationData, bool onlyBuilt) const {
    if (!saveGame) return false;
    std::vector<const UnitsData*> types;
    for (const auto& unit : saveGame->units)
        if (const UnitsData* data = unit->GetData(); data && (!onlyBuilt || unit->IsBuilt()))
            types.push_back(data);
    return OperationsController::IsAllRequiredUnits(operationData, types, false);
}

bool UnitTools::HasAllRequiredUnits(const OperationsData& operationData) const {
    return CanServe(operationData, false);
}

bool UnitTools::HasAllRequiredUnitsBuilt(const OperationsData& operationData) const {
    return CanServe(operationData, true);
}

// The best building of the type decides, wherever it stands; the overload below looks at one area.
// Because the comparison is >=, a higher level keeps the lower ones unlocked.
bool UnitTools::IsUnlocked(const UnitsData& data) const {
    return buildingUpgradeTools->GetHighestBuildingUnlockLevel(data.buildingtype) >=
           data.unlocklevel;
}

bool UnitTools::IsUnlocked(const UnitsData& data, int playArea) const {
    return buildingUpgradeTools->GetHighestBuildingUnlockLevel(data.buildingtype, playArea) >=
           data.unlocklevel;
}

int UnitTools::TotalUnlockedUnitsCount() const {
    return static_cast<int>(std::ranges::count_if(
        gameConfig->units, [this](const UnitsData& data) { return IsUnlocked(data); }));
}

// An unknown name is logged and treated as level A, so callers get a usable level in any case.
UnlockLevel UnitTools::FindUnlockLevel(std::string_view unitName) const {
    for (const UnitsData& data : gameConfig->units)
        if (data.unitname == unitName) return data.unlocklevel;
    Log::Error("Failed to find config for unit with name {}", unitName);
    return UnlockLevel::A;
}

// Level A takes the default branch, and so does an unknown name, which FindUnlockLevel reports as
// A.
int UnitTools::FindCoinReward(std::string_view unitName) const {
    switch (FindUnlockLevel(unitName)) {
    case UnlockLevel::B: return gameSettings->GetInt("bonusOperationsCoinRewardTier2", 25);
    case UnlockLevel::C: return gameSettings->GetInt("bonusOperationsCoinRewardTier3", 60);
    case UnlockLevel::D: return gameSettings->GetInt("bonusOperationsCoinRewardTier4", 90);
    default: return gameSettings->GetInt("bonusOperationsCoinRewardTier1", 10);
    }
}

// Returns -1 for a unit without a config or with a building type that is not in the order list,
// which puts such names first when sorted.
int UnitTools::BuildingTypeOrder(std::string_view unitName) const {
    const UnitConfig* config = gameConfig->unitsConfig.FindConfig(unitName);
    if (!config) return -1;
    const auto position = std::ranges::find(BuildingTypesOrder, config->buildingType);
    return position == BuildingTypesOrder.end()
               ? -1
               : static_cast<int>(position - BuildingTypesOrder.begin());
}

// The sort is stable, so names of the same building type keep the order in which they were passed
// in.
std::vector<std::string> UnitTools::FindSortedUnitNames(std::vector<std::string> unitNames) const {
    std::ranges::stable_sort(unitNames, {},
                             [this](const std::string& name) { return BuildingTypeOrder(name); });
    return unitNames;
}

// The row is the number of units placed in the area plus the offset, held between 0 and the last
// row. With 10 rows, 3 units and offset 0 give row 3, 12 units give row 9, and no units with
// offset -1 give row 0. Purchases still waiting to be placed do not raise the price.
const UnitCostsV2Data& UnitTools::FindCostsData(const UnitsData& data, int playArea,
                                                int offset) const {
    // A player may own more units of a type than its tier has rows; the last price then stays.
    const int lastRow = gameConfig->MaxUnitUpgrades() - 1;
    const int count = std::max(std::min(GetUnitCount(data, false, playArea) + offset, lastRow), 0);
    return gameConfig->FindUnitCostsData(playAreasController->GetAreaIndexBase0(playArea),
                                         static_cast<int>(data.unlocklevel), count);
}

std::optional<Costs> UnitTools::GetNewUnitCosts(const UnitsData& data, int playArea) const {
    return GetNewUnitCosts(data, 0, playArea);
}

// Offset 0 gives the price of the next unit and -1 that of the latest one, which GetSellRevenue
// uses. Empty without a save game.
std::optional<Costs> UnitTools::GetNewUnitCosts(const UnitsData& data, int unitCountOffset,
                                                int playArea) const {
    if (!saveGame) return std::nullopt;
    return RowCosts(FindCostsData(data, playArea, unitCountOffset));
}

// An override replaces the duration from the table for all types and areas.
int UnitTools::GetNextUnitDuration(const UnitsData& data, int playArea) const {
    if (const auto duration = DurationOverride()) return *duration;
    return FindCostsData(data, playArea, 0).durationuntilcompleted;
}

bool UnitTools::IsNewUnitInProgress(const PlayerUnit* playerUnit) {
    return playerUnit && !playerUnit->IsBuilt();
}

std::shared_ptr<PlayerUnit> UnitTools::FindByGuid(const std::string& guid) const {
    if (guid.empty()) {
        Log::Warning("guid is null or empty.");
        return nullptr;
    }
    return saveGame ? FindCached(guidToPlayerUnits, saveGame->units, guid) : nullptr;
}

// On failure it logs which of the two was missing, the unit or its building, and returns 0.
int UnitTools::FindPlayArea(const PlayerUnit* playerUnit) const {
    const auto home = playerUnit ? buildingTools->FindPlayerBuilding(*playerUnit) : nullptr;
    if (home) return home->playArea;
    Log::Error("{} == null. Failed to find play area.",
               playerUnit ? "playerBuilding" : "playerUnit");
    return 0;
}

// The guid may belong to a unit or to a purchase that is not yet placed. The purchase carries its
// own area, because it has no building to take one from.
int UnitTools::FindPlayAreaByGuid(const std::string& guid) const {
    if (!saveGame) return 0;
    if (const auto unit = FindByGuid(guid)) return FindPlayArea(unit.get());
    for (const auto& purchase : saveGame->unplacedPurchases)
        if (purchase->guid == guid) return purchase->playArea;
    return 0;
}

// Compares the addresses of the records, so a copy of a record finds nothing. Null means that the
// unit has no object in the scene.
SceneUnit* UnitTools::FindSceneUnit(const PlayerUnit& playerUnit) const {
    for (SceneUnit* sceneUnit : sceneObjects->AllSceneUnits())
        if (sceneUnit->playerUnit.get() == &playerUnit) return sceneUnit;
    return nullptr;
}

// The unit's own Work state is not enough: its operation must be in progress too. A unit that has
// arrived while its operation is in another state can therefore still be sold or sent home.
bool UnitTools::IsUnitActivelyWorking(const SceneUnit* sceneUnit) const {
    if (!sceneUnit || !sceneUnit->IsWorking() || !saveGame) return false;
    const PlayerOperation* operation = operationsController->FindOperation(
        sceneUnit->playerUnit->assignedOperationGuid.value_or(""));
    if (operation) return operation->state == PlayerOperationState::Working;
    Log::Warning(
        "Unit IsWorking == true but op cannot be found. Can happen when sending back assigned "
        "units by relocating a building.");
    return false;
}

Costs UnitTools::GetSellRevenue(const SceneUnit* sceneUnit) const {
    const auto home = buildingTools->FindPlayerBuilding(sceneUnit);
    if (!home) {
        Log::Warning("{} is null. Cannot calculate proper sale revenue.",
                     sceneUnit ? "playerBuilding" : "sceneUnit");
        return {};
    }
    const UnitsData* data = sceneUnit->playerUnit->GetData();
    if (!data) return {};
    // The unit must still be counted at this point. With 3 in the area, offset -1 gives row 2, the
    // price at which the third was bought; after its removal the same call would give row 1.
    Costs revenue = GetNewUnitCosts(*data, -1, home->playArea).value_or(Costs{});
    // Half a coin is rounded up in the player's favour: 75 coins give 37.5 and so 38. The other
    // currencies in the revenue are left as they are.
    const double coins = std::ceil(static_cast<double>(revenue.Coins()) * CoinRefundShare);
    revenue.Set(CurrencyType::Coins, Math::Truncate<std::int64_t>(coins));
    return revenue;
}

bool UnitTools::CheckCanSell(const SceneUnit* sceneUnit) const {
    if (!sceneUnit || sceneUnit->IsDestroyPending()) {
        Log::Warning("SceneUnit is null. Cannot sell.");
        return false;
    }
    if (IsUnitActivelyWorking(sceneUnit)) {
        Log::Warning("SceneUnit is ActivelyWorking. Cannot sell.");
        return false;
    }
    return true;
}

void UnitTools::RequestSell(SceneUnit* sceneUnit) {
    if (!CheckCanSell(sceneUnit)) return;
    Log::Info("Sell unit: {} for {}", sceneUnit->ToString(), GetSellRevenue(sceneUnit).ToString());

    PopupSellUnit* popup = popupHelper->ShowSellUnit();
    if (!popup) return;
    popup->SetSceneUnit(*sceneUnit);
    // Sell repeats the check, because the unit may have started work or been removed while the
    // popup was open. The handle does not keep it alive.
    popup->SetCallbacks(
        [this, unit = Handle(sceneUnit)] {
            Sell(unit);
            if (MainView* mainView = gameController->GetMainView()) mainView->ChangeToNormal();
        },
        {});
}

// The order matters: the revenue needs the unit's home and the count with this unit in it, and the
// patrol is found through its record, so both come before the removal. Saving comes last, so that
// the removal and the refund are stored together.
void UnitTools::Sell(SceneUnit* sceneUnit) {
    if (!CheckCanSell(sceneUnit)) return;
    const Costs revenue = GetSellRevenue(sceneUnit);
    gameController->DestroyPatrol(*sceneUnit->playerUnit);
    DestroyUnit(sceneUnit);
    rewardsController->CollectUnitSale(revenue.Values());
    gameController->Save({}, SaveTarget::LocalOnly);
}

void UnitTools::DestroyUnit(SceneUnit* sceneUnit) {
    if (!sceneUnit || !sceneUnit->playerUnit) return Log::Error("Failed to destroy unit");
    // This shared copy keeps the record alive for the steps after RemoveFromScene, when the scene
    // object that also holds it may be gone.
    const auto unit = sceneUnit->playerUnit;
    OnBeforeUnitRemoved(unit);
    sceneObjects->RemoveFromScene(*sceneUnit);
    guidToPlayerUnits.erase(unit->guid);
    OnAfterUnitRemoved(unit);
}

}  // namespace vusk
