#pragma once

#include "platform/base/Vectors.h"

namespace vusk {

/// Something that has a place on the map.
class ICoords {
public:
    virtual ~ICoords() = default;

    /// Latitude first.
    virtual Vector2d Coords() const = 0;
};

}  // namespace vusk
