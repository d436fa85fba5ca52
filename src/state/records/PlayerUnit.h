#pragma once

#include <memory>
#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "platform/base/NamedEnum.h"
#include "state/records/PurchaseTime.h"

namespace vusk {

struct PlayerBuilding;
struct UnitsData;

NAMED_ENUM(PlayerUnitState, IdleAtBuilding, MoveToOp, Patrol, Work, PatrolEndReached,
           RestationNewArea, MoveToTutorialOp, PauseForTutorial, ComputePath,
           MoveAwayFromTutorialOp, WorkFinishedWait, MoveAwayFromOp);

/// A vehicle that the player owns: its model, its home, where it is and what it is doing.
struct PlayerUnit : ICoords, PurchaseTime {
    Vector2d coords;
    /// The row that save games of data version 0 embedded. Use `Data2`.
    std::shared_ptr<UnitsData> data;
    std::string dataId;
    std::string playerBuildingGuid;
    /// Null or empty when it drives no patrol.
    std::optional<std::string> patrolGuid;
    double pathLengthMeters = 0;
    double normalizedPathProgress = 0;
    PlayerUnitState state = PlayerUnitState::IdleAtBuilding;
    /// Null or empty when it is assigned to none.
    std::optional<std::string> assignedOperationGuid;
    PlayerUnitState stateOnTargetReached = PlayerUnitState::IdleAtBuilding;
    DateTime lastSimulationUtc;
    /// In seconds.
    double idleTime = 0;
    std::optional<std::string> callName;
    DateTime workLeaveTimeUtc;
    std::string guid;

    /// The place that the operation briefing prefers for it. Not stored.
    std::optional<int> preferredBriefingUnitIndex;

    Vector2d Coords() const override { return coords; }

    /// Its row of the unit table; null, and logged, when the id names none.
    const UnitsData* GetData() const;
    const UnitsData* Data2() const { return GetData(); }
    /// Empty without a row.
    std::string Unitname() const;
    /// The term of its short name.
    std::string Unitshortname() const { return Unitname() + ".ShortName"; }

    bool IsBuilt() const { return IsFinishReached(); }
    bool IsAssignedBuilding(const PlayerBuilding* playerBuilding) const;
    void ResetPatrolGuid() { patrolGuid = ""; }

    std::string ToString() const { return "PlayerUnit(" + Unitname() + ")"; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
