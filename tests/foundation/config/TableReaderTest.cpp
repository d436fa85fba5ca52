/*
 * Writes short CSV texts to a temporary file and reads them with ReadTable into Sample rows, whose
 * MapColumns ties each header to a field. The tests look at the parsed values, at the position
 * given in an error, and at what one malformed table does to GameData::Load.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameData.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Files.h"
#include "tests/support/TestFiles.h"

namespace vusk::test {
namespace {

struct Sample {
    // Not zero, so that an untouched field can be told from a cell read as 0.
    int count = 7;
    float share = 0;
    bool isOn = false;
    std::vector<POIType> places;
    Color color;

    void MapColumns(TableRow& column) {
        column("Count", count);
        column("Share", share);
        column("IsOn", isOn);
        column("Places", places);
        column("Color", color);
    }
};

struct TableReader : testing::Test {
    Result<> Read(const std::string& csv) {
        EXPECT_TRUE(WriteFile(file, csv));
        return ReadTable(file, table);
    }

    // Must stay above file, because members are initialised in order of declaration and file is
    // built from this path.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "Samples.csv";
    Table<Sample> table;
};

TEST_F(TableReader, ReadsColumnsInAnyOrderAndLeavesEmptyCellsAlone) {
    // The headers deliberately differ in order from MapColumns. The last line has five empty cells
    // and still counts as a row, one that keeps the defaults. The space after the semicolon in
    // "Zoo; General" is not part of the name.
    ASSERT_TRUE(Read("Places,Color,IsOn,Share,Count\nZoo; General,#FF0080,TRUE,0.25,-3\n,,,,\n"));
    ASSERT_EQ(table.dataArray.size(), 2U);
    const Sample& full = table.dataArray[0];
    EXPECT_EQ(std::tuple(full.count, full.share, full.isOn), std::tuple(-3, 0.25F, true));
    EXPECT_EQ(full.places, (std::vector{POIType::Zoo, POIType::General}));
    EXPECT_EQ(full.color, Color::FromRgb(0xFF0080));
    EXPECT_EQ(table.dataArray[1].count, 7);
    EXPECT_TRUE(table.dataArray[1].places.empty());
}

TEST_F(TableReader, NamesFileRowAndColumnOfAFault) {
    const std::string sound = "Count,Share,IsOn,Places,Color\n1,,,,\n";
    // The header is row 1 and the good line row 2, so a line appended to sound is row 3. "1,2"
    // stops after two cells, which makes IsOn the first missing one. Five commas make six cells,
    // and the sixth has no header, so it is reported by number. 3000000000 does not fit a 32-bit
    // int.
    const std::pair<std::string, std::string> cases[] = {
        {sound + "1.5,,,,", "row 3, column Count: \"1.5\""},
        {sound + "3000000000,,,,", "row 3, column Count"},
        {sound + ",nan,,,", "row 3, column Share"},
        {sound + ",,yes,,", "row 3, column IsOn"},
        {sound + ",,,Zoo;Moon,", "row 3, column Places: \"Moon\""},
        {sound + ",,,,#FF", "row 3, column Color"},
        {sound + "1,2", "row 3, column IsOn: the cell is missing"},
        {sound + ",,,,,", "row 3, column 6"},
        {"Count,IsOn,Places,Color\n,,,", "row 1, column Share: the column is missing"},
        {"Count,Share,IsOn,Places,Color,Count\n,,,,,", "row 1, column Count"},
        {"", "the row of headers is missing"},
    };
    for (const auto& [csv, expected] : cases) {
        const auto read = Read(csv);
        ASSERT_FALSE(read) << csv;
        EXPECT_THAT(read.Error(), testing::StartsWith(file.string() + ": " + expected));
    }
}

TEST_F(TableReader, OneMalformedTableFailsTheWholeLoad) {
    for (const char* part : {"tables", "assets"})
        std::filesystem::copy(ContentPath(part), folder.Path() / part);
    // Shows that the untouched copy loads, so the failure below can only come from the rewritten
    // table.
    ASSERT_TRUE(GameData::Load(folder.Path()));

    ASSERT_TRUE(WriteFile(folder.Path() / "tables/EmergencyBonusTiers.csv",
                          "Index,Rewardmodifier,Time\n0,0.1,soon\n"));
    const auto data = GameData::Load(folder.Path());
    ASSERT_FALSE(data);
    EXPECT_THAT(data.Error(), testing::HasSubstr("EmergencyBonusTiers.csv: row 2, column Time"));
}

}  // namespace
}  // namespace vusk::test
