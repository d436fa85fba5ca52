#include "progression/mastery/PlayerChallenge.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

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
