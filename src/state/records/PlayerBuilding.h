#pragma once

#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "state/records/BuildingType.h"
#include "state/records/PlayerArea.h"
#include "state/records/PurchaseTime.h"

namespace vusk {

/// A building that the player has placed on the map.
struct PlayerBuilding : ICoords, IPlayArea, PurchaseTime {
    Vector2d coords;
    BuildingType buildingType = BuildingType::Hospital;
    int playArea = 0;
    /// The name the player gave it; without one it shows its default name.
    std::optional<std::string> callName;
    std::optional<std::string> streetName;
    std::optional<std::string> cityName;
    std::string guid;
    std::optional<std::string> fullCityName;

    Vector2d Coords() const override { return coords; }
    int PlayArea() const override { return playArea; }
    void SetPlayArea(int id) override { playArea = id; }

    bool IsBuilt() const { return IsFinishReached(); }
    /// The name of its type in the player's language.
    std::string LocalizedName() const;

    std::string ToString() const;
    void MapJson(JsonFields& field);
};

/// A building's place in the order in which the player's buildings were spawned.
struct PlayerBuildingState {
    int spawnIndex = 0;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
