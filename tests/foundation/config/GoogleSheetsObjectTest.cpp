/*
 * Tests reading and writing one range of a spreadsheet, with CSV files in a temporary folder in
 * place of the online service. The sheet finds its source through the engine's services and its
 * credentials through a setting, so the fixture prepares both before a test runs. Reads and
 * uploads go through sign-in first, which checks the credentials file and can fail the whole
 * operation.
 */
#include <gmock/gmock.h>

#include "foundation/config/import/CsvSpreadsheetSource.h"
#include "foundation/config/import/GoogleSheetsObject.h"
#include "platform/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The smallest concrete sheet. Its download and upload do nothing, because the tests call the
// shared range methods directly. The range starts at B2 and so leaves out the header row and the
// first column.
struct RegionSheet : VUSKGoogleSheetsObject {
    RegionSheet() {
        spreadsheetId = "routing";
        worksheetName = "Regions";
        sheetId = 1;
        worksheetRange = "B2:D";
    }
    Result<> DownloadData() override { return {}; }
    Result<> UploadAllData() override { return {}; }
};

struct UnansweredSignIn : ISpreadsheetSource {
    std::optional<std::string> Authorize(const SpreadsheetSignIn&) override { return {}; }
    Result<std::vector<SheetRow>> GetValues(const std::string&, const std::string&,
                                            const std::string&) override {
        return {};
    }
    Result<> BatchUpdate(const std::string&, const std::string&,
                         const std::vector<UpdateCellsRequest>&) override {
        return {};
    }
};

struct SpreadsheetImport : testing::Test {
    void SetUp() override {
        // Signing in refuses a credentials file that others can read, so the file must be created
        // for its owner only.
        ASSERT_TRUE(WriteFile(secrets, "{}", FileAccess::OwnerOnly));
        // The spreadsheet id names a folder and the worksheet a CSV file in it.
        ASSERT_TRUE(WriteFile(folder.Path() / "routing/tabs.txt", "Endpoints\nRegions\n"));
        ASSERT_TRUE(
            WriteFile(tab, "n,Country,State,Server,Note\n1, Malta ,,eu,x\n2,Denmark,,,y\n"));
        engine.settings.Set(GoogleSheetsObject::CredentialsSetting, secrets.parent_path());
        engine.Services().BindInstance<ISpreadsheetSource>(source);
    }

    // The folder must be declared first: the paths and the source below are initialised from it in
    // order of declaration.
    TempFolder folder;
    fs::path secrets = folder.Path() / "keys/OAuth2.json";
    fs::path tab = folder.Path() / "routing/Regions.csv";
    CsvSpreadsheetSource source{folder.Path()};
    TestEngine engine;
    RegionSheet sheet;
};

TEST(CellRangeTest, ReadsStartAndWidth) {
    // The values are first row, first column and the column just past the end, counted from 0. AA
    // is column 26 and gives 27; the end row 40 is not kept, and a range without a row starts at
    // -1.
    const std::pair<const char*, CellRange> cases[] = {
        {"A2:G", {1, 0, 7}}, {"c12:aa40", {11, 2, 27}}, {"B:Z", {-1, 1, 26}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(CellRange::Parse(text), expected) << text;
}

TEST_F(SpreadsheetImport, ReadsItsRangeWithoutTrailingEmptyCells) {
    const auto rows = sheet.GetSheetDataByWorksheetRange();
    ASSERT_TRUE(rows) << rows.Error();
    // Empty cells are cut at the end of a row only, so the empty State of Malta stays and keeps
    // Server at position 2. Blanks around a value also stay until GetTrimmed.
    EXPECT_EQ(*rows, (std::vector<SheetRow>{{" Malta ", "", "eu"}, {"Denmark"}}));
    EXPECT_EQ(RegionSheet::GetTrimmed((*rows)[0], 0), "Malta");
    EXPECT_EQ(RegionSheet::GetTrimmed((*rows)[1], 2), std::nullopt);
}

TEST_F(SpreadsheetImport, WritesOnlyInsideItsRange) {
    ASSERT_TRUE(sheet.SendUploadRequestWithRowDataList({{"Korea, South"}, {"a", "b", "c"}, {"d"}}));
    const auto written = ReadFile(tab);
    // Short rows clear the rest of the range, but n and Note lie outside it and survive. The third
    // row is new, and the name with a comma is quoted.
    EXPECT_EQ(written, "n,Country,State,Server,Note\n1,\"Korea, South\",,,x\n2,a,b,c,y\n,d,,\n");

    // Four cells do not fit into B to D, so nothing is written.
    EXPECT_FALSE(sheet.SendUploadRequestWithRowDataList({{"too", "wide", "for", "it"}}));
    EXPECT_EQ(ReadFile(tab), written);
    EXPECT_EQ(LogCapture::Count("Done!"), 1);
}

TEST_F(SpreadsheetImport, KeepsCredentialsPrivateAndOutOfTheSourceTree) {
    ASSERT_TRUE(sheet.GetSheetsService());
    EXPECT_EQ(fs::status(folder.Path() / "keys/token.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Adding a single read right for others is enough for the sign-in to be refused.
    fs::permissions(secrets, fs::perms::others_read, fs::perm_options::add);
    EXPECT_THAT(sheet.GetSheetsService().Error(), HasSubstr("owner only"));

    engine.settings.Set(GoogleSheetsObject::CredentialsSetting, ContentPath("keys"));
    EXPECT_THAT(sheet.GetSheetsService().Error(), HasSubstr("outside the source tree"));
}

TEST_F(SpreadsheetImport, ATimedOutSignInFailsTheDownload) {
    UnansweredSignIn unanswered;
    // Binding again replaces the source that SetUp registered.
    engine.Services().BindInstance<ISpreadsheetSource>(unanswered);
    EXPECT_FALSE(sheet.GetSheetDataByWorksheetRange());
    EXPECT_THAT(LogCapture::Errors(), testing::ElementsAre("Auth request timed out"));
}

TEST_F(SpreadsheetImport, ConvertsCells) {
    EXPECT_EQ(RegionSheet::TryConvertObjectTo<int>(std::nullopt), 0);
    EXPECT_EQ(RegionSheet::TryConvertObjectTo<bool>(""), false);
    EXPECT_EQ(RegionSheet::TryConvertObjectTo<bool>("TRUE"), true);
    EXPECT_EQ(RegionSheet::TryConvertObjectTo<double>("2.5"), 2.5);
    // An absent or empty cell converts to the type's zero value, so nullopt marks text that cannot
    // be read.
    EXPECT_EQ(RegionSheet::TryConvertObjectTo<int>("two"), std::nullopt);
}

}  // namespace
}  // namespace vusk::test
