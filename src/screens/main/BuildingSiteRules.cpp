/*
 * Checks a building site against a fixed series of rules and returns the first refusal, or the
 * play area when all of them pass. The rules read the grid, the save game, the settings and the
 * shop, and change none of their own state.
 */
#include "screens/main/BuildingSiteRules.h"

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "map/areas/PlayAreasController.h"
#include "map/geo/MapMath.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {
namespace {

/// Buildings of one type need more cells than this between them.
constexpr int SameTypeCellDistance = 3;
/// In degrees, taken as plane coordinates.
constexpr double RoadOffsetLimit = 0.002;
// Used when the settings hold no other value.
constexpr float DefaultMinInterBuildingMeters = 50;

}  // namespace

BuildingSiteRules::Verdict BuildingSiteRules::Check(
    const UnplacedPurchase& purchase, BuildingType type, Vector2d tapped, Vector2d site,
    const std::optional<VuskLocationFeatures>& features) const {
    // The grid call fills this in while it looks up the cell, so it has to run before the area is
    // sanitized.
    int cellArea = 0;
    const bool isOnCell =
        gridController->IsOnDiscoveredCellOrCloseEnoughForBuilding(site, cellArea);
    const int area = playAreasController->GetSanitizedPlayArea(cellArea);

    if (IsSameTypeNearby(site, type)) return {Refusal::SameTypeNearby};
    if (!IsValidTerritory(features)) return {Refusal::InvalidTerritory};
    if (!IsCloseEnough(tapped, site)) return {Refusal::TooFarFromRoad};
    if (IsBuildingNearby(site)) return {Refusal::BuildingNearby};
    if (!isOnCell || !BelongsIn(purchase, area) || gridController->IsOnLockedCell(site))
        return {Refusal::Undiscovered};
    // The count is taken before the new building exists: with a maximum of 10, an area with 9
    // passes and one with 10 is full.
    if (std::ssize(buildingTools->FindBuildings(area)) >= gameConfig->MaxBuildingsPerArea())
        return {Refusal::AreaFull};
    return {std::nullopt, area};
}

bool BuildingSiteRules::IsCloseEnough(Vector2d tapped, Vector2d roadPoint) {
    // Offsets of 0.001 on both axes give about 0.0014 and pass; 0.0015 on both give about 0.0021
    // and fail.
    return (tapped - roadPoint).Length() < RoadOffsetLimit;
}

bool BuildingSiteRules::IsSameTypeNearby(Vector2d site, BuildingType type) const {
    bool hasType = false;
    const int cells = gridController->GetMinCellDistanceToBuildingType(site, type, hasType);
    // The distance counts only if the type was found at all. Then 3 cells are refused and 4 pass.
    return hasType && cells <= SameTypeCellDistance;
}

bool BuildingSiteRules::IsValidTerritory(
    const std::optional<VuskLocationFeatures>& features) const {
    const SaveGame& saveGame = *gameController->GetSaveGame();
    const std::string code = features ? features->twoLetterCode : "";
    Log::Info("IsValidTerritory(saveGame.homeBaseTwoLetterCode: {}, features?.TwoLetterCode: {})",
              saveGame.homeBaseTwoLetterCode.value_or(""), code);
    // The first building may stand in any country. Later ones must match the home base, and
    // missing features are compared as an empty code.
    return !saveGame.HasBuilding() || gameController->IsInHomeBaseCountry(code);
}

bool BuildingSiteRules::IsBuildingNearby(Vector2d site) const {
    const float threshold =
        gameSettings->GetFloat("minInterBuildingDistance", DefaultMinInterBuildingMeters);
    return std::ranges::any_of(gameController->GetSaveGame()->buildings, [&](const auto& building) {
        // The limit itself is still too near: at the default, 50 is refused.
        return MapMath::Distance(building->coords, site) <= threshold;
    });
}

/// A purchase whose area no longer exists may go anywhere.
bool BuildingSiteRules::BelongsIn(const UnplacedPurchase& purchase, int playArea) const {
    // The match is by address, so the caller must pass the very object the shop controller holds;
    // an equal copy would not be found.
    return playAreasController->IsSamePlayArea(playArea, purchase.playArea) ||
           std::ranges::any_of(shopController->FindPurchasesWithoutArea(),
                               [&](const auto& other) { return other.get() == &purchase; });
}

}  // namespace vusk
