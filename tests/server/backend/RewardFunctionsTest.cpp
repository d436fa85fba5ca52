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
    Json Collect(int day, bool isDoubled = false) {
        const Json result = ann.Execute("VerifyDailyLogin2Function",
                                        Claim(fmt::format("loginBonus.{}", day), {}, isDoubled));
        EXPECT_EQ(result["success"], true);
        return result["dailyLoginState"];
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
        state = Collect(day, isDoubled);
        EXPECT_EQ(state["loginBonusDayBase0"], (day + 1) % 10);
        EXPECT_EQ(Collect(day), state) << "resent on the same day";
        PassDays(1);
        EXPECT_EQ(Collect(day), state) << "resent after midnight";
        expected += Worth(day) * (isDoubled ? 2 : 1);
        EXPECT_EQ(Wealth(), expected);
    }
    EXPECT_NE(state["rewardPool"], 0);
    Collect(0);
    EXPECT_EQ(Wealth(), expected + Worth(0, state["rewardPool"].get<int>()));
}

TEST_F(LoginBonusFunctionsTest, AfterAMissedDayThePoolsAreThoseThatTheGameDraws) {
    Collect(0);
    PassDays(2);
    const Json state = Collect(0);

    PortableRandom random(server.clock.UtcNow().DayOfYear());
    for (const auto& [key, day] :
         {std::pair{"rewardPool", 0}, {"gift1Pool", 4}, {"gift2Pool", 9}}) {
        const auto pools = std::ranges::count(table, day, &LoginBonus2Data::day);
        EXPECT_EQ(state[key], 1 + random.Next() % (pools - 1)) << key;
        random.Next();
    }
    EXPECT_EQ(state["loginBonusDayBase0"], 1);
    EXPECT_EQ(Wealth(), Worth(0) + Worth(0, state["rewardPool"].get<int>()));
}

// The game's copy of the calendar is out of date when the answer to a claim that was paid got lost,
// and so it begins anew leaving out another pool than the backend does.
TEST_F(LoginBonusFunctionsTest, AfterAMissedDayAGameWithAnOlderCalendarIsPaidWhatItShowed) {
    Collect(0);
    PassDays(2);
    std::map<std::string, std::int64_t> shown;
    for (const auto& row : table)
        if (row.day == 0 && row.poolid == 0)
            for (const auto& [code, amount] : {std::pair{"CO", row.reward_coins},
                                               {"EM", row.reward_em},
                                               {"T1", row.reward_t1},
                                               {"T2", row.reward_t2},
                                               {"T3", row.reward_t3},
                                               {"T4", row.reward_t4}})
                if (amount > 0) shown[code] = amount;
    ASSERT_FALSE(shown.empty());

    const Json result = ann.Execute("VerifyDailyLogin2Function", Claim("loginBonus.0", shown));
    ASSERT_EQ(result["success"], true);
    EXPECT_EQ(result["dailyLoginState"]["rewardPool"], 0);
    EXPECT_EQ(result["dailyLoginState"]["loginBonusDayBase0"], 1);
    EXPECT_EQ(Wealth(), 2 * Worth(0));
}

TEST_F(LoginBonusFunctionsTest, AClaimThatWaitedForAConnectionKeepsTheStreak) {
    Collect(0);
    PassDays(3);
    EXPECT_EQ(Collect(1)["loginBonusDayBase0"], 2);
    EXPECT_EQ(Wealth(), Worth(0) + Worth(1));
}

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
