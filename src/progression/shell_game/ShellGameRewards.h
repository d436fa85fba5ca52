#pragma once

#include <string>
#include <vector>

#include "state/economy/Costs.h"

namespace vusk {

/// What lies on the cards of the shell game, from left to right.
struct ShellGameRewards {
    void Shuffle();
    std::string ToString() const;

    std::vector<CurrencyWithAmount> slotRewards;
};

}  // namespace vusk
