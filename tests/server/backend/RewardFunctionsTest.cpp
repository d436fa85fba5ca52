#include "foundation/config/GameData.h"
#include "foundation/util/PortableRandom.h"
#include "tests/support/RewardClaim.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

class RewardFunctionsTest : public testing::Test {
protected:
    Json Claim(const std::string& itemId, const std::map<std::string, std::int64_t>& amounts = {},
               bool isRewarded = false) const {
        return RewardClaim(ann.settings, ann.playerId, itemId, amounts, isRewarded);
    }

    int Coins() { return server.Admin().Balance(ann.playerId, "CO"); }

    TestServer server;
    TestCaller ann{server};
};

TEST_F(RewardFunctionsTest, AResentRewardSucceedsWithoutASecondGrantEvenAfterARestart) {
    const Json claim = Claim("op_1", {{"CO", 100}, {"T1", 2}});
    const Json first = ann.Execute("VerifyRewardFunction", claim);
    EXPECT_EQ(first["success"], true);
    EXPECT_EQ(first["inventory"]["VirtualCurrency"]["CO"], 100);
    EXPECT_EQ(first["inventory"]["VirtualCurrency"]["T1"], 2);

    server.Restart();
    EXPECT_EQ(ann.Execute("VerifyRewardFunction", claim), first);
}

TEST_F(RewardFunctionsTest, EverySaleIsPaid) {
    for (const char* id : {"unit_sale", "unit_sale", "building_sale", "building_sale"})
        ann.Execute("VerifyRewardFunction", Claim(id, {{"CO", 10}}));
    EXPECT_EQ(Coins(), 40);
}

TEST_F(RewardFunctionsTest, ASaleWithAnIdOfItsOwnIsPaidOnceHoweverOftenItIsClaimed) {
    for (const char* id : {"unit_sale_1", "building_sale_1", "unit_sale_1", "building_sale_1"})
        EXPECT_EQ(ann.Execute("VerifyRewardFunction", Claim(id, {{"CO", 10}}))["success"], true);
    server.Restart();
    ann.Execute("VerifyRewardFunction", Claim("unit_sale_1", {{"CO", 10}}));
    ann.Execute("VerifyRewardFunction", Claim("unit_sale_2", {{"CO", 5}}));
    EXPECT_EQ(Coins(), 25);
}

TEST_F(RewardFunctionsTest, AForgedClaimGrantsNoneOfItsAmountsAndDoesNotUseUpItsId) {
    const Json honest = Claim("op_1", {{"CO", 20}, {"T4", 1}});
    const auto changed = [&](const Json& patch) {
        Json claim = honest;
        claim.merge_patch(patch);
        return claim;
    };
    for (const Json& forged :
         {changed({{"T4", 10000}}), changed({{"T4_Hash", nullptr}}), changed({{"T4", "1"}}),
          changed({{"ItemId", nullptr}}), Claim("op_1", {{"CO", -5}}), Json(),
          RewardClaim(ann.settings, "somebody else", "op_1", {{"CO", 20}})})
        EXPECT_EQ(ann.Execute("VerifyRewardFunction", forged)["success"], false) << forged;
    EXPECT_EQ(Coins(), 0);

    ann.Execute("VerifyRewardFunction", honest);
    EXPECT_EQ(Coins(), 20);
}

TEST_F(RewardFunctionsTest, ABalanceStopsAtTheLargestNumber) {
    for (const char* id : {"op_1", "op_2"})
        ann.Execute("VerifyRewardFunction",
                    Claim(id, {{"CO", std::numeric_limits<std::int64_t>::max()}}));
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(RewardFunctionsTest, EveryShippedAchievementPaysWhatItsRowSaysOnce) {
    std::map<std::string, int> balances;
    std::size_t items = 0;
    for (const auto& row : GameData::Shipped().achievementRewards) {
        const std::string id = fmt::format("{}.{}", row.achievementtask, row.index);
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(ann.Execute("VerifyAchievementFunction", Claim(id))["success"], true) << id;
        if (row.rewardtype == RewardType::AvatarItem) ++items;
        else balances[VUSKCurrencies::GetString(*ParseEnum<CurrencyType>(row.id))] += row.value;
    }
    const auto owned = server.Admin().Inventory(ann.playerId);
    EXPECT_EQ(owned.inventory.size(), items);
    for (const auto& [code, amount] : owned.virtualCurrency)
        EXPECT_EQ(amount, balances[code]) << code;

    EXPECT_EQ(ann.Execute("VerifyAchievementFunction", Claim("Invented.0"))["success"], false);
}

class LoginBonusFunctionsTest : public RewardFunctionsTest {
protected:
    /// Claims the day as the game shows it with that pool.
    Json Collect(int day, int pool = 0, bool isDoubled = false) {
        const Json result = ann.Execute(
            "VerifyDailyLogin2Function",
            Claim(fmt::format("loginBonus.{}", day), Shown(day, pool, isDoubled), isDoubled));
        EXPECT_EQ(result["success"], true);
        return result["dailyLoginState"];
    }

    /// What the table's row of the day and pool pays, by currency code.
    std::map<std::string, std::int64_t> Shown(int day, int pool = 0, bool isDoubled = false) const {
        std::map<std::string, std::int64_t> shown;
        for (const auto& row : table)
            if (row.day == day && row.poolid == pool)
                for (const auto& [code, amount] : {std::pair{"CO", row.reward_coins},
                                                   {"EM", row.reward_em},
                                                   {"T1", row.reward_t1},
                                                   {"T2", row.reward_t2},
                                                   {"T3", row.reward_t3},
                                                   {"T4", row.reward_t4}})
                    if (amount > 0) shown[code] = amount * (isDoubled ? 2 : 1);
        return shown;
    }

    void PassDays(int days) {
        server.clock.Advance(TimeSpan::FromDays(days));
        ann.LogIn();
    }

    /// Of all currencies together, since not every day pays coins.
    std::int64_t Wealth() {
        std::int64_t sum = 0;
        for (const auto& balance : server.Admin().Inventory(ann.playerId).virtualCurrency)
            sum += balance.second;
        return sum;
    }

    std::int64_t Worth(int day, int pool = 0) const {
        for (const auto& row : table)
            if (row.day == day && row.poolid == pool)
                return row.reward_coins + row.reward_em + row.reward_t1 + row.reward_t2 +
                       row.reward_t3 + row.reward_t4;
        return 0;
    }

    const LoginBonus2 table = GameData::Shipped().loginBonus2;
};

TEST_F(LoginBonusFunctionsTest, EachDayPaysOnceAndTheCalendarRecurs) {
    std::int64_t expected = 0;
    Json state;
    for (int day = 0; day < 10; ++day) {
        const bool isDoubled = day == 2;
        state = Collect(day, 0, isDoubled);
        EXPECT_EQ(state["loginBonusDayBase0"], (day + 1) % 10);
        EXPECT_EQ(Collect(day, 0, isDoubled), state) << "resent on the same day";
        PassDays(1);
        EXPECT_EQ(Collect(day, 0, isDoubled), state) << "resent after midnight";
        expected += Worth(day) * (isDoubled ? 2 : 1);
        EXPECT_EQ(Wealth(), expected);
    }
    EXPECT_NE(state["rewardPool"], 0);
    Collect(0, state["rewardPool"].get<int>());
    EXPECT_EQ(Wealth(), expected + Worth(0, state["rewardPool"].get<int>()));
}

TEST_F(LoginBonusFunctionsTest, AfterAMissedDayThePoolsAreThoseThatTheGameDraws) {
    Collect(0);
    PassDays(2);
    PortableRandom random(server.clock.UtcNow().DayOfYear());
    std::map<std::string, int> drawn;
    for (const auto& [key, day] :
         {std::pair{"rewardPool", 0}, {"gift1Pool", 4}, {"gift2Pool", 9}}) {
        const auto pools = std::ranges::count(table, day, &LoginBonus2Data::day);
        drawn[key] = static_cast<int>(1 + random.Next() % (pools - 1));
        random.Next();
    }
    const Json state = Collect(0, drawn["rewardPool"]);
    for (const auto& [key, pool] : drawn) EXPECT_EQ(state[key], pool) << key;
    EXPECT_EQ(state["loginBonusDayBase0"], 1);
    EXPECT_EQ(Wealth(), Worth(0) + Worth(0, state["rewardPool"].get<int>()));
}

// A game whose copy of the calendar is older than the backend's begins anew after a missed day
// leaving out another pool than the backend does. What it shows is not what is due: it is refused
// with the calendar, from which the game draws the pools that the backend pays.
TEST_F(LoginBonusFunctionsTest, AfterAMissedDayAGameWithAnOlderCalendarIsRefusedWithTheBackends) {
    const Json held = [&] {
        Collect(0);
        PassDays(1);
        return Collect(1);
    }();
    PassDays(2);
    const auto shown = Shown(0);
    ASSERT_FALSE(shown.empty());
    const std::int64_t wealth = Wealth();

    const Json result = ann.Execute("VerifyDailyLogin2Function", Claim("loginBonus.0", shown));
    ASSERT_EQ(result["success"], false);
    EXPECT_EQ(result["dailyLoginState"], held);
    EXPECT_EQ(Wealth(), wealth);

    PortableRandom random(server.clock.UtcNow().DayOfYear());
    const auto pools = std::ranges::count(table, 0, &LoginBonus2Data::day);
    const int drawn = static_cast<int>(1 + random.Next() % (pools - 1));
    EXPECT_EQ(Collect(0, drawn)["loginBonusDayBase0"], 1);
    EXPECT_EQ(Wealth(), wealth + Worth(0, drawn));
}

class LoginClaimSentAgainTest : public LoginBonusFunctionsTest,
                                public testing::WithParamInterface<int> {};

// A claim whose answer was lost waits in the save game and goes again at the next start, which may
// be days later; the first day of a streak, which begins anew after a missed day, is paid once too.
TEST_P(LoginClaimSentAgainTest, DaysLaterIsNotPaidAgain) {
    const int last = GetParam();
    Json state;
    for (int day = 0; day <= last; ++day) {
        if (day > 0) PassDays(1);
        state = Collect(day);
    }
    const std::int64_t wealth = Wealth();
    PassDays(3);
    EXPECT_EQ(Collect(last), state);
    EXPECT_EQ(Wealth(), wealth);
}

INSTANTIATE_TEST_SUITE_P(, LoginClaimSentAgainTest, testing::Values(0, 1, 2));

/// The claim of the day after the first, with the id that the game gave it, and the same day
/// claimed with another id, as a game whose copy of the calendar is older than the backend's
/// claims it: on the day it was paid, the day after and days later.
class LoginClaimWithAnIdTest : public LoginBonusFunctionsTest,
                               public testing::WithParamInterface<int> {
protected:
    Json ClaimOnce(int day, const std::string& requestId) {
        api::ExecuteFunctionRequest call = ann.FunctionCall(
            "VerifyDailyLogin2Function", Claim(fmt::format("loginBonus.{}", day), Shown(day)));
        call.requestId = requestId;
        return ann.Ask(std::move(call)).functionResult;
    }
};

// Its id tells a repeat, which is answered as the first was; a claim of a day that was paid, with
// an id of its own, is no repeat, whatever it shows, and is refused with the calendar.
TEST_P(LoginClaimWithAnIdTest, IsKnownByItsIdAlone) {
    Collect(0);
    PassDays(1);
    const Json first = ClaimOnce(1, "claim-of-day-1");
    ASSERT_EQ(first["success"], true);
    const std::int64_t wealth = Wealth();
    ASSERT_EQ(wealth, Worth(0) + Worth(1));

    PassDays(GetParam());
    EXPECT_EQ(ClaimOnce(1, "claim-of-day-1"), first);
    const Json other = ClaimOnce(1, "another-claim-of-day-1");
    EXPECT_EQ(other["success"], false);
    EXPECT_EQ(other["dailyLoginState"], first["dailyLoginState"]);
    EXPECT_EQ(Wealth(), wealth);
}

INSTANTIATE_TEST_SUITE_P(, LoginClaimWithAnIdTest, testing::Values(0, 1, 3));

TEST_F(LoginBonusFunctionsTest, AClaimThatWaitedForAConnectionKeepsTheStreak) {
    Collect(0);
    PassDays(3);
    EXPECT_EQ(Collect(1)["loginBonusDayBase0"], 2);
    EXPECT_EQ(Wealth(), Worth(0) + Worth(1));
}

/// A claim that the game shows after the first two days have been paid, on the second or the day
/// after.
struct RefusedClaim {
    const char* name;
    int daysAway;
    int day;
    int pool;
    bool isDoubledInItsAmountsOnly;
};

void PrintTo(const RefusedClaim& claim, std::ostream* out) {
    *out << claim.name;
}

const RefusedClaim RefusedClaims[] = {
    {"TheNextDayOnTheDayThatWasPaid", 0, 2, 0, false},
    {"ANewStreakTheDayAfter", 1, 0, 1, false},
    {"ADayFurtherOn", 1, 3, 0, false},
    {"TheDayDueWithAnotherPoolsAmounts", 1, 2, 1, false},
    {"TheDayDueDoubledInItsAmountsOnly", 1, 2, 0, true},
    {"TheDayPaidAnewWithAnotherPoolsAmounts", 0, 1, 1, false},
};

class LoginClaimRefusalTest : public LoginBonusFunctionsTest,
                              public testing::WithParamInterface<RefusedClaim> {};

// A game whose clock runs ahead of the backend's, or behind it, shows another day than the one
// that is due. Its claim is refused with the calendar as the backend holds it, and pays nothing.
TEST_P(LoginClaimRefusalTest, IsRefusedWithTheCalendarAndTheDayDueIsPaidOnce) {
    const RefusedClaim& refused = GetParam();
    Collect(0);
    PassDays(1);
    const Json before = Collect(1);
    PassDays(refused.daysAway);
    const std::int64_t wealth = Wealth();
    if (refused.pool != 0) ASSERT_NE(Shown(refused.day, refused.pool), Shown(refused.day, 0));
    const Json result = ann.Execute(
        "VerifyDailyLogin2Function",
        Claim(fmt::format("loginBonus.{}", refused.day),
              Shown(refused.day, refused.pool, refused.isDoubledInItsAmountsOnly), false));
    EXPECT_EQ(result["success"], false);
    EXPECT_EQ(result["dailyLoginState"], before);
    EXPECT_EQ(Wealth(), wealth);

    if (refused.daysAway == 0) PassDays(1);
    EXPECT_EQ(Collect(2)["loginBonusDayBase0"], 3);
    EXPECT_EQ(Wealth(), wealth + Worth(2));
}

INSTANTIATE_TEST_SUITE_P(, LoginClaimRefusalTest, testing::ValuesIn(RefusedClaims),
                         testing::PrintToStringParamName());

TEST_F(LoginBonusFunctionsTest, TheCheatAnswersOnlyForDevelopment) {
    Collect(0);
    EXPECT_EQ(ann.ErrorOf(ann.FunctionCall("NextDailyLogin2Function")).code,
              BackendErrorCode::NotFound);

    server.options.isDev = true;
    server.Restart();
    ann.Execute("NextDailyLogin2Function");
    Collect(1);
    EXPECT_EQ(Wealth(), Worth(0) + Worth(1));
}

TEST_F(LoginBonusFunctionsTest, TheFormerCalendarPaysOnceADay) {
    const Json claim = Claim("dailyLogin", {{"CO", 50}});
    ann.Execute("VerifyDailyLoginFunction", claim);
    ann.Execute("VerifyDailyLoginFunction", claim);
    PassDays(1);
    const Json result = ann.Execute("VerifyDailyLoginFunction", claim);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(result["nextLoginDayBase0"], 2);
    EXPECT_EQ(ReadMember<DateTime>(result, "firstLoginRewardUtc"), StartOfTests());
}

}  // namespace
}  // namespace vusk::test
