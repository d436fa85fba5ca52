#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class GameController;
struct UnitsData;

/// The speeds of the unit types in this frame. Hundreds of moving units ask for the same few, and
/// each takes several lookups to work out.
class UnitSpeeds {
public:
    static UnitSpeeds& Current() { return PerGame<UnitSpeeds>(); }

    /// In km/h.
    float Of(const UnitsData& data, int playArea);

private:
    struct Entry {
        const UnitsData* data = nullptr;
        int playArea = 0;
        float speed = 0;
    };

    Inject<GameController> gameController;

    std::vector<Entry> entries;
    std::int64_t frame = -1;
};

}  // namespace vusk
