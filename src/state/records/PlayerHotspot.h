#pragma once

#include <memory>
#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "state/records/PlayerArea.h"

namespace vusk {

struct HotspotsData;

/// An incident area that spawns a run of operations.
struct PlayerHotspot : ICoords, IPlayArea {
    /// Its own copy of its table row, which later changes to the table leave alone.
    std::shared_ptr<HotspotsData> data;
    Vector2d coords;
    std::optional<std::string> streetName;
    int playArea = 0;
    int finishedOpsCount = 0;
    std::string guid;
    bool isFinished = false;

    Vector2d Coords() const override { return coords; }
    int PlayArea() const override { return playArea; }
    void SetPlayArea(int id) override { playArea = id; }

    /// It was placed without a street address.
    bool IsFallbackLocation() const { return !streetName || streetName->empty(); }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
