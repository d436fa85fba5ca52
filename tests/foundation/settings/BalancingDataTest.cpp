/*
 * Fills a BalancingData with rows of key and text and reads them back through the typed getters.
 * One text can be valid for one getter and yield the caller's default from another. Further tests
 * settle which of several rows with the same key counts, and what gets logged when a value is bad
 * or absent.
 */
#include <gmock/gmock.h>

#include "foundation/settings/BalancingData.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BalancingData WithRows(std::vector<GameSettingsData> rows) {
    BalancingData data;
    data.LoadBalancingParameters({.dataArray = std::move(rows)});
    return data;
}

TEST(BalancingDataTest, ReadsEachTypeInItsOwnWay) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // -1 and false are also the defaults passed below, so here they stand for "not readable".
    // "4.0" is a double but no int. A lone comma is a decimal mark, so "0,25" is 0.25, while
    // "1,000.5" with both marks is refused. Parentheses and a trailing minus negate: "(2.5)" gives
    // -2.5 and "3-" gives -3.
    const Case cases[] = {
        {" +12 ", 12, 12, false},   {"4.0", -1, 4, false},          {"0,25", -1, 0.25, false},
        {"1,000.5", -1, -1, false}, {"(2.5)", -1, -2.5, false},     {"3-", -1, -3, false},
        {"1e3", -1, 1000, false},   {" TRUE", -1, -1, true},        {"1", 1, 1, false},
        {"", -1, -1, false},        {"3000000000", -1, 3e9, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const BalancingData data = WithRows({{"key", each.text}});
        EXPECT_EQ(data.GetInt("key", -1), each.asInt);
        EXPECT_EQ(data.GetDouble("key", -1), each.asDouble);
        EXPECT_EQ(data.GetBool("key", false), each.asBool);
        // The string comes back untouched: " +12 " keeps the spaces that GetInt ignores.
        EXPECT_EQ(data.GetString("key", "default"), each.text);
    }
}

TEST(BalancingDataTest, TheLaterRowAndTheLaterTableHold) {
    BalancingData data = WithRows({{"version", "2"}, {"version", "3"}});
    EXPECT_EQ(data.Version(), 3);
    data.LoadBalancingParameters({.dataArray = {{"version", "4"}}});
    EXPECT_EQ(data.Version(), 4);
    // Keys are case-sensitive; only "version" was loaded.
    EXPECT_EQ(data.FindData("Version"), nullptr);
}

TEST(BalancingDataTest, ABadValueIsAnErrorAndAMissingOneAWarning) {
    const BalancingData data = WithRows({{"count", "4.0"}});
    // The last argument silences the warning about a missing key, but not the error about a value
    // that cannot be parsed.
    data.GetInt("count", 0, false);
    data.GetInt("missing", 0, false);
    EXPECT_THAT(LogCapture::Warnings(), IsEmpty());
    data.GetInt("missing", 0);

    EXPECT_THAT(LogCapture::Errors(), ElementsAre("Failed to parse int: count, value: 4.0"));
    EXPECT_THAT(LogCapture::Warnings(),
                ElementsAre("Balancing parameter key not found or value invalid: missing"));
}

}  // namespace
}  // namespace vusk::test
