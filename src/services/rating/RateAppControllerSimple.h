#pragma once

#include "services/rating/RateAppCondition.h"

namespace vusk {

/// Asks a content player for a rating.
/// Placeholder: it never asks yet.
class RateAppControllerSimple {
public:
    void Trigger(RateAppCondition /*condition*/) {}
};

}  // namespace vusk
