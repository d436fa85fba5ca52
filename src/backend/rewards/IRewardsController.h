#pragma once

#include "platform/engine/Event.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

struct AchievementRewardsData;
struct BackendReward;
struct LoginBonus2Data;

/// The only way to grant what play earns. Nothing is added on the device: a reward waits in the
/// save game until the backend has verified it and answered with the new inventory.
class IRewardsController {
public:
    virtual ~IRewardsController() = default;

    virtual void CollectAchievementReward(const AchievementRewardsData& row) = 0;
    virtual void CollectDailyBonus2(const LoginBonus2Data& row, bool isDoubled) = 0;
    virtual void CollectDailyLoginCompensation(CurrencyType currency) = 0;
    virtual void CollectOpReward(const CurrencyAmounts& amounts) = 0;
    virtual void CollectHotspotReward(const CurrencyAmounts& amounts) = 0;
    virtual void CollectTutorialReward(const CurrencyAmounts& amounts) = 0;
    /// Grants nothing.
    virtual void CollectFromCheatMenu(const CurrencyAmounts& amounts) = 0;
    virtual void CollectDailyFreeBundle() = 0;
    virtual void CollectIceCreamReward(const CurrencyAmounts& amounts) = 0;
    virtual void CollectUnitSale(const CurrencyAmounts& amounts) = 0;
    virtual void CollectBuildingSale(const CurrencyAmounts& amounts) = 0;
    virtual void CollectLocationGiftReward(const CurrencyAmounts& amounts) = 0;

    /// With the coins of an operation's reward, as it is collected.
    Event<std::int64_t> OnCollectOpCoins;
    /// With each reward as it is stored to wait for the backend: what the player is shown earned.
    Event<const BackendReward&> OnRewardCollected;
    /// With each reward once the backend has answered it, and whether it granted it.
    Event<const BackendReward&, bool> OnRewardAnswered;
};

}  // namespace vusk
