#pragma once

#include <string>

#include "platform/base/Vectors.h"
#include "platform/net/Json.h"

namespace vusk {

/// Something that belongs to a play area and can be moved to another.
class IPlayArea {
public:
    virtual ~IPlayArea() = default;

    virtual int PlayArea() const = 0;
    virtual void SetPlayArea(int id) = 0;
};

/// One play area: its id and where it was founded.
struct PlayerArea {
    int playArea = 0;
    Vector2d coords;

    std::string ToString() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
