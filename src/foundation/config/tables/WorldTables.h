#pragma once

#include <string>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "foundation/config/tables/TableEnums.h"
#include "map/poi/POIType.h"
#include "map/weather/WeatherTag.h"
#include "platform/net/Json.h"
#include "state/economy/CurrencyType.h"
#include "state/records/BuildingType.h"

namespace vusk {

/// A vehicle model.
struct UnitsData {
    BuildingType buildingtype{};
    std::string id;        // Stored in each placed unit.
    std::string unitname;  // The key of its upgrades, its shop item, its pictures and its term.
    UnlockLevel unlocklevel{};
    std::vector<OperationType> operationtypes;
    float operationstrength = 0;
    MovementType movementtype{};
    float movementspeed = 0;  // km/h, before upgrades and the global factor.

    void MapColumns(TableRow& column);
    void MapJson(JsonFields& field);
    bool operator==(const UnitsData&) const = default;
};
using Units = Table<UnitsData>;

/// A kind of operation.
struct OperationsData {
    std::string title;
    std::string id;                    // Stored in each spawned operation.
    std::vector<std::string> context;  // The hotspots it fits; none fits all.
    bool hotspotexclusive = false;
    std::vector<POIType> poitags;           // None fits no place; `General` fits all.
    std::vector<POIType> poiexclusiontags;  // Wins over `poitags`.
    std::vector<WeatherTag> weathertags;    // None fits no weather; `General` fits all.
    int spawnpriority = 0;                  // Its weight in the draw.
    MovementType movementtype{};
    std::vector<std::string> unitsnames;  // One name for each unit needed.
    OperationCategory operationcategory{};
    std::string seasonaleventid;

    void MapColumns(TableRow& column);
    void MapJson(JsonFields& field);
    bool operator==(const OperationsData&) const = default;
};
using Operations = Table<OperationsData>;

/// A kind of hotspot: a cluster of operations at one place.
struct HotspotsData {
    std::string title;
    std::string id;
    std::vector<std::string> context;
    std::vector<BuildingType> buildingtype;
    std::string seasonaleventid;

    void MapColumns(TableRow& column);
    void MapJson(JsonFields& field);
    bool operator==(const HotspotsData&) const = default;
};
using Hotspots = Table<HotspotsData>;

/// One entry in the pot of a combo level.
struct ComboRewardTablesData {
    int combolevel = 0;
    CurrencyType currencytype{};
    float probability = 0;  // A share of 1.
    float bonus = 0;        // For coins a factor on the operation's reward, otherwise the amount.
    std::string noimport_comment;

    void MapColumns(TableRow& column);
};
using ComboRewardTables = Table<ComboRewardTablesData>;

/// One segment of the emergency bonus. The last row runs first.
struct EmergencyBonusTiersData {
    int index = 0;
    float rewardmodifier = 0;  // The extra reward, as a fraction.
    float time = 0;            // Seconds.

    void MapColumns(TableRow& column);
};
using EmergencyBonusTiers = Table<EmergencyBonusTiersData>;

/// A gift that appears at a kind of place.
struct LocationRewardsData {
    std::string title;
    int id = 0;  // Stored in each spawned gift.
    POIType poitype{};

    void MapColumns(TableRow& column);
};
using LocationRewards = Table<LocationRewardsData>;

}  // namespace vusk
