#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Json.h"
#include "state/records/BuildingType.h"

namespace vusk {

struct MasteryTasksData;

/// One daily or weekly challenge of the player, with its progress.
struct PlayerChallenge {
    /// The task id of its row.
    std::string dataId;
    /// The progress in the task's unit. It may grow past the target.
    int value = 0;
    bool isClaimed = false;
    /// How often this slot has been rerolled in the current rotation.
    int rerollCounter = 0;
    /// What the tasks about one building type or one unit model ask for.
    BuildingType buildingType = BuildingType::Hospital;
    std::string unitName;
    /// The play areas' cells as last counted, for the task of expanding them.
    int gridSize = 0;

    /// Its task row; null when the id names none.
    const MasteryTasksData* Data() const;
    /// Empty without a row.
    std::string_view GetMasteryTask() const;
    /// As the row has it; `MasteryController` knows the target that counts.
    int RepititionsCount() const;
    bool IsDistanceTask() const;
    /// That of its unit model, if it names one.
    BuildingType FindBuildingType() const;

    std::string ToString() const;
    void MapJson(JsonFields& field);
};

using ChallengeRef = std::shared_ptr<PlayerChallenge>;
/// One category's challenges. The backend's lists are matched to them by position.
using Challenges = std::vector<ChallengeRef>;

}  // namespace vusk
