#pragma once

#include <optional>

#include "state/economy/Costs.h"

namespace vusk {

struct PlayerOperation;

/// The combo meter, which rewards solving priority operations.
/// Placeholder: it counts nothing yet, so the level stays 0.
class ComboController {
public:
    std::optional<CurrencyWithAmount> ComputeBonus(const PlayerOperation& /*op*/) { return {}; }
    int ComboLevel() const { return 0; }
};

}  // namespace vusk
