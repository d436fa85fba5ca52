#pragma once

#include <string>

#include "platform/net/Json.h"
#include "state/records/BuildingType.h"

namespace vusk {

/// One daily or weekly challenge of the player, with its progress.
/// Placeholder: it has its stored form, but nothing that derives from its task row.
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

    void MapJson(JsonFields& field);
};

}  // namespace vusk
