#pragma once

#include <optional>
#include <string>

#include "platform/base/NamedEnum.h"

namespace vusk {

struct PlayerBuilding;
struct PlayerUnit;
struct UnitsData;

/// What ended a wait early.
NAMED_ENUM(SkipBuildReason, Emeralds, RewardedAd);

enum class GearType { Building, Unit };

/// Names something whose wait can be finished early: a building, a unit, or the upgrade of a unit
/// type in one area. A factory that is given null warns and answers none.
struct GearId {
    static std::optional<GearId> Building(const PlayerBuilding* playerBuilding);
    static std::optional<GearId> Unit(const PlayerUnit* playerUnit);
    static std::optional<GearId> Unit(const UnitsData* unitsData, int playArea);

    bool IsBuilding() const { return gearType == GearType::Building; }
    bool IsUnit() const { return gearType == GearType::Unit; }

    GearType gearType{};
    /// A GUID, or the tracking id of a unit type in an area.
    std::string uniqueId;
    /// The name of the building type or the unit.
    std::string itemId;
};

}  // namespace vusk
