#pragma once

#include <optional>
#include <string>

#include "platform/net/Json.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// Where a reward comes from; it selects the cloud function that verifies it.
NAMED_ENUM(BackendRewardType, Achievement, DailyLoginBonus, OpReward, TutorialReward,
           DailyFreeBundle, IceCreamTruck, SellUnit, SellBuilding, HotspotCompleted, LocationGift,
           DailyLoginBonus2, DailyLoginCompensation, CheatMenu = 1000);

/// A reward that waits in the save game until the backend has verified and granted it.
struct BackendReward {
    BackendRewardType rewardType = BackendRewardType::Achievement;
    /// Its identity on the backend.
    std::string itemId;
    CurrencyAmounts currencyReward;
    /// Kept, but not sent.
    std::optional<std::string> avatarItem;
    /// A rewarded ad has doubled it.
    bool isRewarded = false;
    std::string trackingId;
    /// Made when the reward is collected and sent with each try, so that the backend carries it
    /// out once and answers a repeat as it answered the first. Empty for a reward whose item id
    /// does that, and for one that an older game kept.
    std::string requestId;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
