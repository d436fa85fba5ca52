#pragma once

#include "foundation/util/RewardExtensions.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "state/economy/Costs.h"

namespace vusk {

/// The rules of the ten-day login bonus.
/// Placeholder: it only knows the pool of a day, and offers no bonus yet.
class LoginBonus2Tools {
public:
    static constexpr int FirstGiftDay = 4;
    static constexpr int SecondGiftDay = 9;

    void CheckLoginBonus2() {}
    void ResetTimeLastLoginBonus() {}

    static CurrencyAmounts GetLoginBonus(const LoginBonus2Data& row, bool isDouble) {
        CurrencyAmounts amounts = VuskExtensions::ToDictionary(row);
        for (auto& [currency, amount] : amounts) amount *= isDouble ? 2 : 1;
        return amounts;
    }

    static int GetPoolId(int dayBase0, const DailyLogin2DTO& dto) {
        if (dayBase0 == FirstGiftDay) return dto.gift1Pool;
        return dayBase0 == SecondGiftDay ? dto.gift2Pool : dto.rewardPool;
    }
};

}  // namespace vusk
