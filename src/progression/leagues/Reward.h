#pragma once

#include <string>

#include "foundation/config/tables/TableEnums.h"
#include "platform/net/Json.h"

namespace vusk {

/// One item that a place in a league pays.
struct Reward {
    static constexpr bool KeysIgnoreCase = true;

    RewardType type{};
    std::string id;  // A currency's code or name, or an avatar item id.
    int value = 0;

    void MapJson(JsonFields& field);
};

/// A reward that the backend holds or has granted for one league.
struct GrantedReward : Reward {
    static constexpr bool KeysIgnoreCase = true;

    /// The instance id of the league that it is for.
    std::string reasonId;

    static GrantedReward FromReward(const Reward& reward, std::string reasonId);
    void MapJson(JsonFields& field);
};

}  // namespace vusk
