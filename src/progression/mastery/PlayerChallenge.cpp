/*
 * Answers questions about a challenge by looking up its table row through the id, and maps its
 * stored state to JSON.
 */
#include "progression/mastery/PlayerChallenge.h"

#include "foundation/config/GameConfig.h"
#include "platform/engine/Inject.h"
#include "platform/net/JsonMapping.h"
#include "progression/mastery/MasteryTask.h"

namespace vusk {

// Looked up on each call and not kept, so a new id takes effect at once.
const MasteryTasksData* PlayerChallenge::Data() const {
    return Inject<GameConfig>()->FindTaskData(dataId);
}

std::string_view PlayerChallenge::GetMasteryTask() const {
    const auto* row = Data();
    // The view refers to the row's own text and must not outlive the row.
    return row ? std::string_view(row->masterytask) : std::string_view();
}

int PlayerChallenge::RepititionsCount() const {
    const auto* row = Data();
    return row ? row->repititionscount : 0;
}

bool PlayerChallenge::IsDistanceTask() const {
    const std::string_view task = GetMasteryTask();
    return task == MasteryTask::DriveXDistance ||
           task == MasteryTask::DriveXDistanceWithBuildingYUnits;
}

// A unit model takes precedence over the stored building type, which still serves when the name is
// blank or the configuration cannot place it.
BuildingType PlayerChallenge::FindBuildingType() const {
    if (Text::IsBlank(unitName)) return buildingType;
    return Inject<GameConfig>()->GetBuildingTypeFrom(unitName).value_or(buildingType);
}

std::string PlayerChallenge::ToString() const {
    return fmt::format("PlayerChallenge(Task: {}, RepCount: {})", GetMasteryTask(),
                       RepititionsCount());
}

// The field names are the stored format, so renaming one loses touch with existing data.
void PlayerChallenge::MapJson(JsonFields& field) {
    field.NullIfEmpty("DataId", dataId);
    field("Value", value);
    field("IsClaimed", isClaimed);
    field("RerollCounter", rerollCounter);
    field("BuildingType", buildingType);
    field.NullIfEmpty("UnitName", unitName);
    field("GridSize", gridSize);
}

}  // namespace vusk
