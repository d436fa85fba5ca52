/*
 * Runs a chain of five upgrade steps over one save game, changing it in place. Each step starts
 * only at the data version that the step before it leaves behind, so an old save passes through
 * all the later steps in one call of Validate, and their order there matters. Only the first step
 * looks things up in the game config, and only it can fail.
 */
#include "state/saving/SaveGameVersionController.h"

#include <algorithm>
#include <array>
#include <set>

#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "state/SaveGame.h"

namespace vusk {
namespace {

// Lets placed buildings and unplaced purchases stand in one list.
struct GuidWithBuildingType {
    std::string guid;
    BuildingType buildingType;
};

/// Raises the data version when it is the old one; true when the step is then to be run.
bool BeginStep(SaveGame& saveGame, int oldVersion, int newVersion) {
    // The match is exact: a save whose version no step starts from passes through Validate
    // unchanged and counts as a success.
    if (saveGame.dataVersion != oldVersion) return false;
    // Raised before the step's work is done, so a save whose step failed already carries the new
    // version, and a second run would skip that step.
    saveGame.dataVersion = newVersion;
    Log::Info("<color=orange>SaveGameVersionController: Upgrade from version {} to {}</color>",
              oldVersion, newVersion);
    return true;
}

void ReplaceRowById(PlayerOperation& operation) {
    // An operation that already has an id keeps it, along with any embedded row.
    if (!operation.data || !operation.dataId.empty()) return;
    operation.dataId = operation.data->id;
    operation.data.reset();
}

/// From embedded table rows to ids.
Result<> UpgradeMVPToPreRelease(SaveGame& saveGame, const GameConfig& gameConfig) {
    for (const auto& operation : saveGame.operations) ReplaceRowById(*operation);
    if (saveGame.tutorialOp) ReplaceRowById(*saveGame.tutorialOp);

    for (const auto& unit : saveGame.units) {
        if (!unit->data || !unit->dataId.empty()) continue;
        // Units get their id by looking up the name in the config, whereas operations take it from
        // their own row. A name that is not found stops the step, with the earlier units already
        // converted.
        const UnitsData* row = gameConfig.FindUnitData(unit->data->unitname);
        if (!row) return Failure{"there is no unit named " + unit->data->unitname};
        unit->dataId = row->id;
        unit->data.reset();
    }
    return {};
}

/// The placed buildings and then the unplaced ones, which get a GUID if they lack one.
std::vector<GuidWithBuildingType> IdentifyBuildings(SaveGame& saveGame) {
    std::vector<GuidWithBuildingType> buildings;
    for (const auto& building : saveGame.buildings)
        buildings.push_back({building->guid, building->buildingType});
    // Added after the placed buildings because NumberSpawnSlots takes the first match of a type: a
    // placed hospital is numbered before a purchased one.
    for (const auto& purchase : saveGame.unplacedPurchases) {
        if (purchase->itemCategory != ShopItemCategory::Buildings) continue;
        // The GUID becomes the key of the building's upgrade and spawn slot, so blank ones would
        // all share one entry.
        if (Text::IsBlank(purchase->guid)) purchase->guid = Random::NewGuid();
        if (const auto type = purchase->GetBuildingType())
            buildings.push_back({purchase->guid, *type});
    }
    return buildings;
}

/// The types take turns, so that none of them gets all the cheap early slots.
void NumberSpawnSlots(SaveGame& saveGame, std::vector<GuidWithBuildingType> buildings) {
    constexpr std::array Turns{BuildingType::Firestation, BuildingType::Hospital,
                               BuildingType::Policestation, BuildingType::Workshop};
    // Enough turns even if all buildings are of one type, and fixed here because the list shrinks
    // in the loop. Two hospitals and a workshop get 12 turns: with no states yet, turn 1 gives the
    // first hospital index 0, turn 3 the workshop 1, turn 5 the second hospital 2.
    const std::size_t turnCount = buildings.size() * Turns.size();
    for (std::size_t turn = 0; turn < turnCount; ++turn) {
        const auto next = std::ranges::find(buildings, Turns[turn % Turns.size()],
                                            &GuidWithBuildingType::buildingType);
        if (next == buildings.end()) continue;
        // Read before the insertion below, which makes the map grow. Counting goes on from the
        // states already there.
        const int spawnIndex = static_cast<int>(saveGame.buildingStates.size());
        saveGame.buildingStates[next->guid] = {spawnIndex};
        buildings.erase(next);
    }
}

/// From upgrades by building type to upgrades by building.
void UpgradePreReleaseToWorldRelease(SaveGame& saveGame) {
    auto buildings = IdentifyBuildings(saveGame);
    // Comes before the numbering, which takes the list over and empties it.
    for (const auto& [guid, type] : buildings)
        if (const auto upgrade = saveGame.GetBuildingUpgradeData(type))
            saveGame.buildingUpgradesIndividual[guid] = PlayerObjectUpgrade::NewCopy(*upgrade);
    NumberSpawnSlots(saveGame, std::move(buildings));
}

/// Whoever began an old tutorial is spared those that replace it.
void UpgradeWorldReleaseToTutorial3Release(SaveGame& saveGame) {
    // A tutorial still at step 0 does not count as begun, and its flags stay as they are.
    if (saveGame.isTutorial2Finished || saveGame.tutorial2StepIndex > 0) {
        saveGame.isTutorial2Finished = true;
        saveGame.isTutorial3Finished = true;
        saveGame.isAvatarTutorialFinished = true;
        saveGame.isHotspotTutorialFinished = true;
    }
    if (saveGame.isMasteryTutorialFinished || saveGame.masteryTutorialStepIndex > 0) {
        saveGame.isMasteryTutorialFinished = true;
        saveGame.isMasteryTutorial2Finished = true;
    }
}

/// Units get GUIDs.
void UpgradeTutorial3ReleaseToUAPushRelease(SaveGame& saveGame) {
    // Existing GUIDs are kept, since the route tables find a unit's route by them.
    for (const auto& unit : saveGame.units)
        if (unit->guid.empty()) unit->guid = Random::NewGuid();
    for (const auto& purchase : saveGame.unplacedPurchases)
        if (purchase->itemCategory == ShopItemCategory::Units && purchase->guid.empty())
            purchase->guid = Random::NewGuid();
}

/// Unplaced purchases move to a play area that exists.
void UpgradeUAPushToAreaBased(SaveGame& saveGame) {
    std::set<int> playAreas;
    for (const auto& building : saveGame.buildings) playAreas.insert(building->playArea);
    // Without a placed building there is no area to fall back on, so purchases keep theirs.
    if (playAreas.empty()) return;

    // The set is sorted, so this is the lowest area. With buildings in areas 2 and 5, a purchase
    // in 3 moves to 2 and one in 5 stays.
    const int fallback = *playAreas.begin();
    for (const auto& purchase : saveGame.unplacedPurchases) {
        if (playAreas.contains(purchase->playArea)) continue;
        Log::Info("Assigning fallback play area {} to purchase {}", fallback, purchase->ToString());
        purchase->playArea = fallback;
    }
}

}  // namespace

Result<> SaveGameVersionController::Validate(SaveGame& saveGame) const {
    if (BeginStep(saveGame, SaveGame::VersionMVP, SaveGame::VersionPreRelease)) {
        // Leaves at once, so that no later step works on a half converted save.
        if (auto upgraded = UpgradeMVPToPreRelease(saveGame, *gameConfig); !upgraded)
            return upgraded;
    }
    if (BeginStep(saveGame, SaveGame::VersionPreRelease, SaveGame::VersionWorldRelease))
        UpgradePreReleaseToWorldRelease(saveGame);
    if (BeginStep(saveGame, SaveGame::VersionWorldRelease, SaveGame::VersionTutorial3Release))
        UpgradeWorldReleaseToTutorial3Release(saveGame);
    if (BeginStep(saveGame, SaveGame::VersionTutorial3Release, SaveGame::VersionUAPush))
        UpgradeTutorial3ReleaseToUAPushRelease(saveGame);
    if (BeginStep(saveGame, SaveGame::VersionUAPush, SaveGame::VersionAreaBasedCosts))
        UpgradeUAPushToAreaBased(saveGame);
    return {};
}

}  // namespace vusk
