/*
 * Runs the generator of the routing table on two small worksheets, kept as CSV files in a
 * temporary folder, and checks the JSON and the log. The fixture writes the regions and wires the
 * objects together; each test adds its own endpoints before it calls GenerateJson.
 */
#include <gmock/gmock.h>

#include "foundation/config/assets/CountryCapitalsGeoCoordinates.h"
#include "foundation/config/import/CsvSpreadsheetSource.h"
#include "map/routing/VuskRoutingObject.h"
#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

// The order of the members matters: the source needs the folder's path, the engine must go before
// the source that is bound in it, and the generator takes the addresses of the three tables.
struct RoutingTableGenerator : testing::Test {
    RoutingTableGenerator() {
        Write("OAuth2.json", "{}");
        Write("routing/tabs.txt", "Regions\nEndpoints\n");
        engine.settings.Set(GoogleSheetsObject::CredentialsSetting, folder.Path());
        engine.Services().BindInstance<ISpreadsheetSource>(source);

        regions.spreadsheetId = endpoints.spreadsheetId = "routing";
        regions.worksheetName = "Regions";
        // Starts below the header but keeps the sheet's row numbers, so the line that begins with
        // "4" is row 5 in the log.
        regions.worksheetRange = "A2:G";
        endpoints.worksheetName = "Endpoints";
        endpoints.worksheetRange = "A2:C";
        capitals.countryCapitalGeoCoordinates = {{.countryName = "france", .countryCode = "FR"},
                                                 {.countryName = "germany", .countryCode = "DE"}};
        // Each row tests one rule: trimming and lower case (" Germany "), a state of its own, a
        // region that is not served, a missing country, a missing container, and a container whose
        // server is stopped.
        Write("routing/Regions.csv",
              "n,Country,State,,,Container,Served\n"
              "1, Germany ,,,, eu ,True\n"
              "2,Germany, Bavaria,,,south,True\n"
              "3,France,,,,eu,False\n"
              "4,,,,,eu,True\n"
              "5,Spain,,,,,\n"
              "6,Malta,,,,malta,True\n");
    }

    void Write(const char* name, const char* content) {
        EXPECT_TRUE(WriteFile(folder.Path() / name, content, FileAccess::OwnerOnly));
    }

    TempFolder folder;
    CsvSpreadsheetSource source{folder.Path()};
    TestEngine engine;
    CountryCapitalsGeoCoordinates capitals;
    VuskRoutingRegionToContainer regions;
    VuskRoutingContainerToEndpoint endpoints;
    VuskRoutingObject generator{&capitals, &regions, &endpoints};
};

TEST_F(RoutingTableGenerator, JoinsTheServedRegionsToTheRunningServers) {
    // "eu" appears twice with the same address, which is allowed. Stopped "malta" and "new", which
    // has no address, stay out of the result.
    Write("routing/Endpoints.csv",
          "Name,Address,Status\neu,http://a,Running\neu,http://a,Running\n"
          "south,http://b,Running\nmalta,http://c,Stopped\nnew,,Running\n");
    const auto generated = generator.GenerateJson();
    ASSERT_TRUE(generated) << generated.Error();

    // France has a capital with a code but is not served, so it appears nowhere. A region without
    // a state is filed under the empty name.
    EXPECT_EQ(*ParseJson(generator.data.json), *ParseJson(R"({
        "twoLetterCountryCodeToCountries": {"DE": ["germany"]},
        "countryNameToStateNameToContainers": {"germany": {"": ["eu"], "bavaria": ["south"]}},
        "containerToEndpoint": {"eu": "http://a", "south": "http://b"},
        "fallbackEndpoint": ""})"));
    EXPECT_TRUE(LogCapture::Contains("No Country name found for row 5!"));
    EXPECT_TRUE(LogCapture::Contains("No container found for row 6 | country name Spain"));
}

TEST_F(RoutingTableGenerator, StopsAtAContainerWithTwoAddresses) {
    Write("routing/Endpoints.csv",
          "Name,Address,Status\neu,http://a,Running\neu,http://b,Running\n");
    EXPECT_THAT(generator.GenerateJson().Error(), testing::HasSubstr("eu has two addresses"));
    // The error leaves no partial table behind.
    EXPECT_EQ(generator.data.json, "");
}

}  // namespace
}  // namespace vusk::test
