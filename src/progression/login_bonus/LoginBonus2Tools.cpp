/*
 * Decides when the login calendar is offered and what it pays. CheckLoginBonus2 tests whether a
 * bonus is due and passes on to ShowLoginBonus, which copies the record in the save game, resets
 * the copy if a day was missed, and opens the calendar. Popups and tiles read that copy through
 * CurrentUserState, while the record itself stays as it was. Answers to claims arrive through the
 * subscription made in Initialize and lead to another offer if one is due.
 */
#include "progression/login_bonus/LoginBonus2Tools.h"

#include <algorithm>
#include <array>

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/login_bonus/PopupCollectLoginCompensation.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

constexpr int DaysPerTicket = 7;
/// In seconds of game time, while the collect popup hides.
constexpr double OfferAgainDelay = 0.25;
constexpr std::array<CurrencyType, 4> LegacyTickets = {CurrencyType::T1, CurrencyType::T2,
                                                       CurrencyType::T3, CurrencyType::T4};
constexpr CurrencyWithAmount InvalidBonus{CurrencyType::Coins, 50};

bool IsRegularDay(int day) {
    return !LoginBonus2Tools::IsGiftDay(day);
}
bool IsFirstGiftDay(int day) {
    return day == LoginBonus2Tools::FirstGiftDay;
}
bool IsSecondGiftDay(int day) {
    return day == LoginBonus2Tools::SecondGiftDay;
}

}  // namespace

void LoginBonus2Tools::Initialize() {
    // Set 120 s back, so that the first check passes the 60 s limit even right after the game
    // starts.
    timeRealLastLoginBonusShown = Time::Real() - 2 * MinimumLoginBonusIntervalInSec;
    // The calendar waits while a claim of it does; once that is answered, a new day's bonus is
    // offered at once, and so is the day due after a claim that the backend refused.
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] {
        // Should this callback run again, a second subscription would handle each answer twice.
        if (isFollowingClaims) return;
        isFollowingClaims = true;
        rewardsController->OnRewardAnswered.Subscribe(
            this, [this](const BackendReward& reward, bool isGranted) {
                if (reward.rewardType != BackendRewardType::DailyLoginBonus2 ||
                    !gameController->IsMainTutorialFinished() || !VuskDateTime::IsSystemTimeValid())
                    return;
                if (isGranted) CheckLoginBonus2();
                else OfferAgain();
            });
    });
}

void LoginBonus2Tools::OfferAgain() {
    CommonExtensions::InvokeDelayedBySeconds(
        *coroutineRunner,
        Guard(this,
              [this] {
                  // The collect popup is still there, so look again after another 0.25 s.
                  if (FindInScene<PopupCollectLoginReward>()) return OfferAgain();
                  // The refused calendar may have been shown only seconds ago, so the limit is
                  // lifted for this offer.
                  timeRealLastLoginBonusShown = Time::Real() - 2 * MinimumLoginBonusIntervalInSec;
                  CheckLoginBonus2();
              }),
        OfferAgainDelay);
}

void LoginBonus2Tools::CheckLoginBonus2() {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return;
    if (!VuskExtensions::IsNewDay(saveGame->accountCreationDateUtc, Time::DeviceUtc())) return;
    if (!saveGame->HasPendingLoginBonus2()) return;
    if (Time::Real() - timeRealLastLoginBonusShown < MinimumLoginBonusIntervalInSec)
        return Log::Info(
            "Preventing duplicate ShowLoginBonus call. Not enough time has passed since last one.");
    // Stamped only after the tests are passed, so a check that finds nothing due does not hold
    // back the next one.
    timeRealLastLoginBonusShown = Time::Real();
    ShowLoginBonus();
}

void LoginBonus2Tools::ShowLoginBonus() {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return;
    currentUserState = saveGame->dailyLogin2DTO.CreateCopy();
    Log::Info("saveGame.HasPendingLoginBonus2. lastLoginRewardUtc: {}, UtcNow: {}, frame: {}",
              currentUserState.timeLastVerificationUtc, VuskDateTime::UtcNow(), Time::Frame());
    // Must come before the popup opens, because its tiles read the day and the pools from
    // currentUserState.
    EvaluateLoginStreak(currentUserState, saveGame->dailyLogin2DTO);
    popupHelper->ShowLoginBonus2();
}

void LoginBonus2Tools::ResetTimeLastLoginBonus() {
    timeRealLastLoginBonusShown = Time::Real();
}

void LoginBonus2Tools::EvaluateLoginStreak(DailyLogin2DTO& userState,
                                           const DailyLogin2DTO& serverDTO) {
    // After a verification on Monday, Tuesday counts one day and the streak goes on; Wednesday
    // counts two and it resets. The default date is left out, or a new player would seem to have
    // missed a day.
    const bool hasNotLoggedInYesterday =
        userState.timeLastVerificationUtc != DateTime() &&
        VuskExtensions::CalendarDaysPassed(userState.timeLastVerificationUtc, Time::DeviceUtc()) >
            1;
    Log::Info("EvaluateLoginStreak. hasNotLoggedInYesterday: {}, currentUserState: {}",
              hasNotLoggedInYesterday, userState.ToString());
    if (hasNotLoggedInYesterday) ResetBonusProgress(userState, serverDTO);
}

void LoginBonus2Tools::ResetBonusProgress(DailyLogin2DTO& userState,
                                          const DailyLogin2DTO& serverDTO) {
    userState.loginBonusDayBase0 = 0;
    // Seeding with the day of the year gives the same sequence all day. Draw 1 picks the regular
    // pool, draw 3 the first gift's and draw 5 the second's, while 2 and 4 are thrown away; one
    // draw more or less would shift the picks after it.
    random.Reinitialise(Time::DeviceUtc().DayOfYear());
    userState.rewardPool = GetRandomRewardPool(PoolsCount(&IsRegularDay), serverDTO.rewardPool);
    random.Next();
    userState.gift1Pool = GetRandomRewardPool(PoolsCount(&IsFirstGiftDay), serverDTO.gift1Pool);
    random.Next();
    userState.gift2Pool = GetRandomRewardPool(PoolsCount(&IsSecondGiftDay), serverDTO.gift2Pool);
    Log::Info("ResetBonusProgress. currentUserState: {}", userState.ToString());
}

int LoginBonus2Tools::GetRandomRewardPool(int poolsCount, int exclude) {
    const int draw = random.Next();
    // With a single pool there is nothing else to choose; the number is drawn all the same, so
    // that the following picks stay those of the backend.
    if (poolsCount < 2) return 0;
    // Draws among one pool fewer and steps over the excluded one: with 4 pools and 1 excluded, 0,
    // 1 and 2 become 0, 2 and 3.
    int pool = draw % (poolsCount - 1);
    if (pool >= exclude) ++pool;
    return pool;
}

int LoginBonus2Tools::PoolsCount(bool (*isOfKind)(int day)) const {
    // Starting at -1 makes the count 0 when no row matches, and GetRandomRewardPool then returns
    // pool 0.
    int largest = -1;
    for (const LoginBonus2Data& row : gameConfig->loginBonus2)
        if (isOfKind(row.day)) largest = std::max(largest, row.poolid);
    return largest + 1;
}

void LoginBonus2Tools::CheckLegacyUserBonus() {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame || saveGame->nextLoginDayBase0 <= 0) return;
    // Values 1 to 7 give index 0, 8 to 14 give 1, and everything from 22 on stays at 3. The test
    // above keeps the subtraction from going below zero, which the unsigned type could not hold.
    const auto index = std::min<std::size_t>((saveGame->nextLoginDayBase0 - 1) / DaysPerTicket,
                                             LegacyTickets.size() - 1);
    // The progress is taken away only when the ticket is collected, so that it is not lost when
    // the game ends before that.
    if (auto* popup = popupHelper->ShowLoginCompensation())
        popup->SetRewardCurrency(LegacyTickets.at(index));
}

std::pair<CurrencyWithAmount, bool> LoginBonus2Tools::GetBonus(const LoginBonus2Data& row,
                                                               int index) const {
    const CurrencyAmounts amounts = GetLoginBonus(row, false);
    // Must be tested before std::next, which may not step past the end.
    if (index < 0 || index >= static_cast<int>(amounts.size())) return {InvalidBonus, false};
    const auto& [currency, amount] = *std::next(amounts.begin(), index);
    return {{currency, amount}, true};
}

CurrencyAmounts LoginBonus2Tools::GetLoginBonus(const LoginBonus2Data& row, bool isDouble) {
    CurrencyAmounts amounts = VuskExtensions::ToDictionary(row);
    for (auto& [currency, amount] : amounts) amount *= isDouble ? 2 : 1;
    return amounts;
}

// Days count from 0, so the gift days 4 and 9 are the fifth and the tenth.
int LoginBonus2Tools::GetPoolId(int dayBase0, const DailyLogin2DTO& dto) {
    if (dayBase0 == FirstGiftDay) return dto.gift1Pool;
    return dayBase0 == SecondGiftDay ? dto.gift2Pool : dto.rewardPool;
}

}  // namespace vusk
