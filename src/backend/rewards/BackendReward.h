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

    void MapJson(JsonFields& field);
};

}  // namespace vusk
