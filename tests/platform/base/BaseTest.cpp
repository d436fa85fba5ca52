/*
 * Pins down the edge cases of the basic helpers: dates, rounding, CSV and stored settings. The
 * tests are independent of each other, and only the one for settings touches the disk, in a
 * temporary folder.
 */
#include <gmock/gmock.h>

#include "platform/base/Csv.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Math.h"
#include "platform/base/Settings.h"
#include "tests/support/TestFiles.h"

namespace vusk::test {
namespace {

// Covers times without a zone, in UTC and with an offset. The fraction keeps its length: ".5" is
// not padded to seven digits.
TEST(DateTimeTest, EveryKindSurvivesWritingAndReading) {
    for (const char* text :
         {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z", "2026-05-13T09:00:00.5+02:00",
          "1969-12-31T20:30:00-03:30", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // One o'clock at +02:00 is 23:00 of the day before in UTC.
    EXPECT_EQ(DateTime::Parse("2026-05-13T01:00:00+02:00")->ToUtc(),
              DateTime::Utc(2026, 5, 12, 23));
}

TEST(DateTimeTest, WhatIsNoDateIsRefused) {
    // Among them are a leap day in a common year, the year 0, hour 24, a point without digits and
    // text after the zone.
    for (const char* text : {"", "2023-02-29", "2026-13-01", "0000-01-01", "2026-05-13T24:00:00",
                             "2026-05-13T09:00:00.", "2026-05-13T09:00:00Zulu", "Indefinite"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime now = DateTime::Utc(2026, 5, 13);
    EXPECT_EQ(now.AddSeconds(std::numeric_limits<float>::max()), DateTime::Max());
    EXPECT_EQ(now.AddDays(-1e9), DateTime());
    // Not a number counts as no time at all, so the date stays as it was.
    EXPECT_EQ(now.AddSeconds(std::nan("")), now);
}

TEST(MathTest, HalvesRoundToEvenAndExtremesSaturate) {
    const std::pair<double, int> cases[] = {{0.5, 0},         {1.5, 2},        {2.5, 2},
                                            {-2.5, -2},       {1e30, INT_MAX}, {-1e30, INT_MIN},
                                            {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(CsvTest, QuotedCellsHoldAnythingAndRowsKnowTheirLine) {
    const auto rows = ParseCsv("\uFEFFa,\"b,\"\"c\"\"\nd\",\r\n\nlast");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2U);
    EXPECT_THAT((*rows)[0].cells, testing::ElementsAre("a", "b,\"c\"\nd", ""));
    EXPECT_EQ((*rows)[1].line, 4);
    EXPECT_EQ(ParseCsv("a\nb,\"c").Error(), "row 2, column 2: a quote is never closed");
}

TEST(SettingsTest, SecretsAreStoredForTheirOwnerAlone) {
    const TempFolder folder;
    // The folder "new" does not exist yet, so saving has to create it.
    const auto file = folder.Path() / "new/settings.json";
    Settings written;
    written.Set("secret", "value");
    ASSERT_TRUE(written.Save(file));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    Settings read;
    ASSERT_TRUE(read.Load(file));
    EXPECT_EQ(read.Get("secret"), "value");

    // Values must be strings; a number makes the whole load fail.
    ASSERT_TRUE(WriteFile(file, R"({"secret": 5})"));
    EXPECT_FALSE(read.Load(file));
}

}  // namespace
}  // namespace vusk::test
