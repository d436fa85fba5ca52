#pragma once

#include <string>

#include "foundation/config/tables/TableEnums.h"

namespace vusk {

/// One item that a place in a league pays.
/// Placeholder: it has no JSON form yet.
struct Reward {
    RewardType type{};
    std::string id;  // A currency's code or name, or an avatar item id.
    int value = 0;
};

/// A reward that the backend holds or has granted for one league.
/// Placeholder: it has no JSON form and no `FromReward` yet.
struct GrantedReward : Reward {
    std::string reasonId;
};

}  // namespace vusk
