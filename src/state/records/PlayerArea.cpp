/*
 * Maps a play area to JSON and formats it as text, with its id and coordinates in both.
 */
#include "state/records/PlayerArea.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

std::string PlayerArea::ToString() const {
    return fmt::format("PlayArea(area: {}, coords: {})", playArea, coords);
}

void PlayerArea::MapJson(JsonFields& field) {
    field("PlayArea", playArea);
    field("Coords", coords);
}

}  // namespace vusk
