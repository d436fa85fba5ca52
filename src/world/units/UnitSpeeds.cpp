/*
 * Keeps speeds by type and area for one frame and asks GameController only on a miss.
 */
#include "world/units/UnitSpeeds.h"

#include <utility>

#include "core/hub/GameController.h"
#include "platform/engine/Time.h"

namespace vusk {

float UnitSpeeds::Of(const UnitsData& data, int playArea) {
    // The exchange stores the new frame while the old one is compared, so the list empties once
    // per frame.
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) entries.clear();
    for (const Entry& entry : entries)
        if (entry.data == &data && entry.playArea == playArea) return entry.speed;

    entries.push_back({&data, playArea, gameController->GetUnitMovementSpeed(data, playArea)});
    return entries.back().speed;
}

}  // namespace vusk
