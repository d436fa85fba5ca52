#pragma once

#include <utility>

#include "foundation/util/PortableRandom.h"
#include "foundation/util/RewardExtensions.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "state/economy/Costs.h"

namespace vusk {

class CoroutineRunner;
class GameConfig;
class GameController;
class IRewardsController;
class PopupHelper;

/// The ten-day login calendar: when its bonus is due, what each day pays, and how the streak
/// starts over after a missed day. The backend keeps the calendar; the game predicts its reset.
class LoginBonus2Tools : public Owner {
public:
    static constexpr int FirstGiftDay = 4;
    static constexpr int SecondGiftDay = 9;
    static constexpr double MinimumLoginBonusIntervalInSec = 60;

    void Initialize();

    /// Offers the bonus when it is due, at most once a minute.
    void CheckLoginBonus2();
    /// Offers it without asking.
    void ShowLoginBonus();
    void ResetTimeLastLoginBonus();
    /// Once for a save game that still holds progress of the former calendar.
    void CheckLegacyUserBonus();

    const DailyLogin2DTO& CurrentUserState() const { return currentUserState; }
    /// The reward at that position of the row; an invalid position gives 50 coins and false.
    std::pair<CurrencyWithAmount, bool> GetBonus(const LoginBonus2Data& row, int index) const;

    static CurrencyAmounts GetLoginBonus(const LoginBonus2Data& row, bool isDouble);
    static int GetPoolId(int dayBase0, const DailyLogin2DTO& dto);
    static int GetPoolId(const DailyLogin2DTO& dto) {
        return GetPoolId(dto.loginBonusDayBase0, dto);
    }
    static bool IsGiftDay(int dayBase0) {
        return dayBase0 == FirstGiftDay || dayBase0 == SecondGiftDay;
    }

    /// On the working copy, with the backend's record beside it.
    void EvaluateLoginStreak(DailyLogin2DTO& userState, const DailyLogin2DTO& serverDTO);

private:
    void ResetBonusProgress(DailyLogin2DTO& userState, const DailyLogin2DTO& serverDTO);
    int GetRandomRewardPool(int poolsCount, int exclude);
    /// One more than the largest pool among the rows of those days.
    int PoolsCount(bool (*isOfKind)(int day)) const;
    /// Offers the calendar again once the collect popup has gone, after the backend refused its
    /// claim.
    void OfferAgain();

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<PopupHelper> popupHelper;
    Inject<IRewardsController> rewardsController;

    DailyLogin2DTO currentUserState;
    double timeRealLastLoginBonusShown = 0;
    bool isFollowingClaims = false;
    PortableRandom random;
};

}  // namespace vusk
