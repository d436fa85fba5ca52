#include "state/saving/PathsAndPatrols.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerPaths::MapJson(JsonFields& field) {
    field("dataVersion", dataVersion);
    field("paths", paths);
}

}  // namespace vusk
