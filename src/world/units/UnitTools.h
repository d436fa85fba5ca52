#pragma once

#include "platform/engine/Random.h"

namespace vusk {

/// The rules of units.
/// Placeholder: it knows none yet.
class UnitTools {
public:
    static std::string NewGuid() { return Random::NewGuid(); }
};

}  // namespace vusk
