/*
 * Runs the helpers for durations, numbers, dates, build progress, units, rewards, texts and
 * coordinates against literal cases. The fixture fixes the fallback time at a Monday, one minute
 * before midnight. Countdowns thus have a known present, and an offset of two minutes is enough to
 * reach the next day.
 */
#include <gmock/gmock.h>

#include "core/time/VuskDateTime.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "foundation/util/RecordExtensions.h"
#include "foundation/util/RewardExtensions.h"
#include "foundation/util/TextExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "progression/leagues/Reward.h"
#include "state/records/PlayerUnit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using namespace VuskExtensions;

struct VuskExtensionsTest : testing::Test {
    // The countdown helpers are not handed a current time, so the clock has to be set before a
    // test body calls them. Members are initialised before this body runs, so now already has its
    // value.
    VuskExtensionsTest() { VuskDateTime::SetFallbackTimeUtc(now); }

    TestEngine engine;
    DateTime now = DateTime::Utc(2024, 1, 1, 23, 59);  // A Monday.
};

TEST_F(VuskExtensionsTest, DurationsHaveALongAndAShortText) {
    constexpr double Day = 86'400;
    // 59.9996 becomes a full minute, while 59.4 stays at 59s. The short text cuts down to the
    // largest unit, 3599 giving 59m, but months of 30 days are rounded with halves going to the
    // even number: 45 / 30 = 1.5 and 75 / 30 = 2.5 both give 2M. Of -125 only the seconds left
    // over from whole minutes show.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "0s", "0s"},
        {59.4, "59s", "59s"},
        {59.9996, "1m 0s", "1m"},
        {3599, "59m 59s", "59m"},
        {3725, "1h 2m 5s", "1h"},
        {90'061, "1d 1h 1m 1s", "1d"},
        {30 * Day - 1, "29d 23h 59m 59s", "29d"},
        {45 * Day, "45d 0h 0m 0s", "2M"},
        {75 * Day, "75d 0h 0m 0s", "2M"},
        {-125, "-5s", "-5s"},
        {std::nan(""), "0s", "0s"},
    };
    for (const auto& [seconds, full, brief] : cases) {
        EXPECT_EQ(ToTimeString(seconds), full);
        EXPECT_EQ(ToTimeStringShort(seconds), brief);
    }
    // Far beyond any integer type; the text must still be a large count of days, whose digits are
    // left open.
    EXPECT_THAT(ToTimeString(1e300), testing::MatchesRegex("[0-9]{7,}d .*"));
}

TEST_F(VuskExtensionsTest, CountdownsFollowTheTrustedClock) {
    // 53.5 hours are 2 days and 5.5 hours, and what is below the second unit is dropped. A time in
    // the past reads as zero.
    EXPECT_EQ(ToComboTimeUtcLeftString(now.AddHours(53.5)), "2d 5h");
    EXPECT_EQ(ToComboTimeUtcLeftString(now.AddMinutes(187)), "3h 7m");
    EXPECT_EQ(ToComboTimeUtcLeftString(now.AddHours(-5)), "0h 0m");
    // This text rounds up: 59.5 seconds show as 1m.
    EXPECT_EQ(ToUpgradeTimeUtcLeftStringShort(now.AddSeconds(59.5), ClockSymbolStyle::Grey),
              R"(<sprite name="Clock_01_Grey">1m)");
}

TEST_F(VuskExtensionsTest, AValueIsShortenedOnlyWithoutLoss) {
    // Shortening starts at 10,000 and must lose no digit. Thousands take one decimal, so 12,300
    // becomes 12.3K but 10,050 stays. Millions take up to three, so 1,234,000 is shortened and
    // 1,234,500 is not. Negative values are left as they are.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-20'000, "-20000"},   {9'900, "9900"},        {10'000, "10K"},   {10'050, "10050"},
        {12'300, "12.3K"},     {999'999, "999999"},    {1'000'000, "1M"}, {1'050'000, "1.05M"},
        {1'234'000, "1.234M"}, {1'234'500, "1234500"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToShortValue(value), text);
}

TEST_F(VuskExtensionsTest, DaysAreCountedByTheCalendar) {
    // Two minutes later it is 00:01 on Tuesday, which counts as the following day although hardly
    // any time has passed.
    EXPECT_TRUE(IsFollowingDay(now, now.AddMinutes(2)));
    EXPECT_FALSE(IsNewDay(now.Date(), now));
    EXPECT_EQ(CalendarDaysPassed(now, now.AddHours(-24)), -1);
    // Weekday 1 is Monday and 0 is Sunday. A date that already falls on the wanted day is returned
    // itself; from Monday, Sunday is six days ahead.
    EXPECT_EQ(GetNextWeekday(now, 1), now);
    EXPECT_EQ(GetNextWeekday(now, 0), now.AddDays(6));

    // Weeks begin on Monday, so the Sunday six days later still belongs and the next Monday does
    // not.
    EXPECT_TRUE(IsSameWeek(now, now.AddDays(6)));
    EXPECT_FALSE(IsSameWeek(now, now.AddDays(7)));
    EXPECT_TRUE(IsSameWeek(now, DateTime::Utc(2023, 1, 1)));
    EXPECT_FALSE(IsSameWeek(now, DateTime::Utc(2023, 1, 2)));

    // Cut, not rounded: 1.29 seconds become 1.2.
    EXPECT_EQ(TruncateToTenthSecond(now.AddSeconds(1.29)).ToString(), "2024-01-01T23:59:01.2Z");
}

TEST_F(VuskExtensionsTest, ProgressIsUnclampedAndSurvivesAZeroDuration) {
    PurchaseTime time;
    time.purchaseTimeStartUtc = now.AddSeconds(-90);
    // No duration is set yet, which counts as finished instead of dividing by zero.
    EXPECT_EQ(GetBuildProgress(time), 1);
    time.purchaseDuration = 60;
    // 90 seconds of 60 give 1.5, so a caller that needs at most 1 has to clamp.
    EXPECT_EQ(GetBuildProgress(time), 1.5);
}

TEST_F(VuskExtensionsTest, AUnitIsOnItsWayOnlyWhenWorkAwaitsIt) {
    PlayerUnit unit;
    unit.assignedOperationGuid = "fire";
    unit.state = PlayerUnitState::MoveToOp;
    // Moving to the operation is not enough; the state planned for the arrival must be work as
    // well.
    EXPECT_FALSE(IsAtOpOrOnTheWay(&unit));
    unit.stateOnTargetReached = PlayerUnitState::Work;
    EXPECT_TRUE(IsAtOpOrOnTheWay(&unit, "fire"));
    EXPECT_FALSE(IsAtOpOrOnTheWay(&unit, "flood"));
    unit.state = PlayerUnitState::Work;
    EXPECT_TRUE(IsAtOpOrOnTheWay(&unit));
    // A unit already at work is at the operation, no longer on its way.
    EXPECT_FALSE(IsOnTheWayToOp(&unit));
    EXPECT_FALSE(IsAtOpOrOnTheWay(nullptr, "fire"));
}

TEST_F(VuskExtensionsTest, ALeagueRewardNamesItsCurrencyByCodeNameOrNumber) {
    using enum CurrencyType;
    // "CO" is a code, "EMeralds" a name and "3" a number. Case matters, so "t2" is unknown, and an
    // unknown id falls back to Coins with an amount of 0. Callers must look at the amount, not
    // only the currency.
    const std::tuple<const char*, CurrencyType, std::int64_t> cases[] = {
        {"CO", Coins, 5}, {"EM", EMeralds, 5}, {"T2", T2, 5},    {"EMeralds", EMeralds, 5},
        {"3", T1, 5},     {"RM", Coins, 0},    {"t2", Coins, 0},
    };
    for (const auto& [id, currency, amount] : cases)
        EXPECT_EQ(ToCurrency({{RewardType::Currency, id, 5}}), std::pair(currency, amount)) << id;
    // The id is a known code, but a reward of another type is worth no currency.
    EXPECT_EQ(ToCurrency({{RewardType::AvatarItem, "CO", 5}}).second, 0);
}

TEST_F(VuskExtensionsTest, RewardsHaveTheIdsThatTheBackendKnows) {
    const LoginBonus2Data day{.day = 3, .reward_t2 = 4, .reward_em = 2};
    EXPECT_EQ(GetItemId(day), "loginBonus.3");
    // Currencies that the day does not set are absent from the map.
    EXPECT_EQ(ToDictionary(day),
              (CurrencyAmounts{{CurrencyType::EMeralds, 2}, {CurrencyType::T2, 4}}));
    EXPECT_EQ(GetItemId(AchievementRewardsData{AchievementTask::ResolveXOps, 2}), "ResolveXOps.2");
    EXPECT_EQ(GetRewardId({.masteryset_index = -1, .milestone_index = 4}), "Set.-1.4");
}

TEST_F(VuskExtensionsTest, TextsAreMeasuredInCharacters) {
    // "ü" takes two bytes in UTF-8, so cutting after two bytes would split it.
    EXPECT_EQ(ClampLength("Rüstwagen", 2), "Rü");
    EXPECT_EQ(ClampLength("abc", 5), "abc");
    for (const char* name : {"Ab", "Öß", "улица 1"}) EXPECT_TRUE(IsValidStreetName(name)) << name;
    // "Ä" is two bytes but a single character, too short for a name. Digits may follow letters, as
    // in "улица 1", but "1a" is refused.
    for (const char* name : {"", "Ä", "1a", "12 3"}) EXPECT_FALSE(IsValidStreetName(name)) << name;

    // An empty optional fills its place with nothing, and {x} is no index, so it stays in the
    // text.
    EXPECT_EQ(CommonExtensions::Format("{0}-{1} {x} {0}", "a", std::optional<int>()), "a- {x} a");
    EXPECT_EQ(CommonExtensions::FormatPercent("%1 of %0", 10, 3), "3 of 10");
    EXPECT_EQ(CommonExtensions::SplitCamelCase("HelloWorld"), "Hello World");
}

TEST_F(VuskExtensionsTest, CoordinatesAreComparedRelatively) {
    // The tolerance scales with the value: 0.00004 on 52.5 is a share of about 8e-7 and passes,
    // while the same step on 13.4 is about 3e-6 and fails.
    EXPECT_TRUE(Approximately({52.5, 13.4}, {52.50004, 13.40001}));
    EXPECT_FALSE(Approximately({52.5, 13.4}, {52.5, 13.40004}));
    EXPECT_TRUE(IsZero({}));
    // No tolerance here: even 1e-20 is not zero.
    EXPECT_FALSE(IsZero({0, 1e-20}));
}

}  // namespace
}  // namespace vusk::test
