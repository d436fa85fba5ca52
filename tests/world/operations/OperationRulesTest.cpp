/*
 * Checks the rules that choose operations as plain functions on small hand-made tables, without a
 * running world. They cover matching units to requirements, grouping solvable rows, the weighted
 * draw, the fit of places and weather, and the checks on the shipped data. Rows are compared by
 * address or id, so the tables must stay in place while results are in use.
 */
#include <gtest/gtest.h>

#include "foundation/config/GameConfig.h"
#include "map/poi/POIController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "world/operations/OperationsController.h"

namespace vusk::test {
namespace {

using Names = std::vector<std::string>;

OperationsData Row(std::string id, Names units, int priority = 1,
                   std::vector<POIType> places = {}) {
    OperationsData row;
    // Must come before the id is moved away in the next line.
    row.title = "Title " + id;
    row.id = std::move(id);
    row.unitsnames = std::move(units);
    row.spawnpriority = priority;
    row.poitags = std::move(places);
    return row;
}

Names IdsOf(const OperationRows& rows) {
    Names ids;
    for (const OperationsData* row : rows) ids.push_back(row->id);
    return ids;
}

TEST(OperationRules, EachUnitCoversOneRequiredName) {
    struct Case {
        Names required;
        Names given;
        bool isCovered;
        bool isExact;
    };
    // Names are used up one by one. For two "a" and the units a and b, the first "a" is covered, b
    // covers nothing and the second "a" stays open. Spare units still count as covered but not as
    // exact, so an empty requirement with one unit is covered and not exact.
    for (const Case& c : std::vector<Case>{
             {{"a", "a"}, {"a"}, false, false},
             {{"a", "a"}, {"a", "b"}, false, false},
             {{"a", "b", "a"}, {"b", "a", "a"}, true, true},
             {{"a"}, {"b", "a"}, true, false},
             {{}, {"a"}, true, false},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.required) + testing::PrintToString(c.given));
        // Sized once and not grown later, since the loop keeps pointers to its elements.
        std::vector<UnitsData> rows(c.given.size());
        std::vector<const UnitsData*> units;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].unitname = c.given[i];
            units.push_back(&rows[i]);
        }
        const OperationsData row = Row("1", c.required);
        EXPECT_EQ(OperationsController::IsAllRequiredUnits(row, units, false), c.isCovered);
        EXPECT_EQ(OperationsController::IsAllRequiredUnits(row, units, true), c.isExact);
    }
}

TEST(OperationRules, SolvableRowsComeGroupByGroup) {
    TestEngine engine;
    GameData data;
    // Rows 1 and 4 need the same units in another order, so they form one group and come out
    // together ahead of row 2. Row 5 needs three "a" where two are given. Row 6 guards against
    // joining names: "ab" is not "a" and "b". Row 3 needs no units and is logged instead of
    // offered.
    data.operations.dataArray = {Row("1", {"a", "b"}), Row("2", {"a", "a"}),      Row("3", {}),
                                 Row("4", {"b", "a"}), Row("5", {"a", "a", "a"}), Row("6", {"ab"})};
    const GameConfig config(std::move(data));

    const auto cache = OperationsController::InitOperationCache(config);

    EXPECT_EQ(IdsOf(OperationsController::GetAllPossibleOperations({"a", "b", "a"}, cache)),
              (Names{"1", "4", "2"}));
    EXPECT_EQ(LogCapture::Errors(), Names{"Operation with no units found. Id: 3, title: Title 3"});
}

TEST(OperationRules, TheLastRowHasOneExtraShareInTheDraw) {
    TestEngine engine;
    const OperationsData heavy = Row("1", {}, 3);
    const OperationsData light = Row("2", {}, 1);
    const auto shareOfHeavy = [&](const OperationRows& rows) {
        constexpr int Draws = 5000;
        double wins = 0;
        for (int i = 0; i < Draws; ++i)
            wins += OperationsController::GetRandomWithPriority(rows) == &heavy;
        return wins / Draws;
    };
    // The weights are 3 and 1, and the last row gets one more. With heavy first the shares are 3
    // and 2, so it wins 3/5; with heavy last they are 1 and 4, so it wins 4/5.
    EXPECT_NEAR(shareOfHeavy({&heavy, &light}), 0.6, 0.03);
    EXPECT_NEAR(shareOfHeavy({&light, &heavy}), 0.8, 0.03);
    EXPECT_EQ(OperationsController::GetRandomWithPriority({}), nullptr);
}

TEST(OperationRules, TheWeightiestRowThatFitsAPlaceGetsIt) {
    const auto place = [](POIType type) {
        auto poi = std::make_shared<PlayerPOI>();
        poi->poiType = type;
        return poi;
    };
    const auto park = place(POIType::Park);
    const auto restaurant = place(POIType::Restaurant);
    // Has the highest weight but names no kind of place, so it must never be chosen.
    const OperationsData nowhere = Row("1", {}, 9);
    const OperationsData inParks = Row("2", {}, 1, {POIType::Park});
    OperationsData outsideParks = Row("3", {}, 5, {POIType::General});
    // General accepts any kind of place, and the exclusion then takes parks out again.
    outsideParks.poiexclusiontags = {POIType::Park};
    const OperationRows rows{&inParks, &nowhere, &outsideParks};

    // The park can take inParks with weight 1, the restaurant outsideParks with weight 5, so the
    // latter wins although the park is listed first. With the park alone, the exclusion leaves
    // inParks.
    const auto found = OperationsController::FindLocationBasedOp(rows, {park, restaurant});
    EXPECT_EQ(found.row, &outsideParks);
    EXPECT_EQ(found.poi, restaurant);
    EXPECT_EQ(OperationsController::FindLocationBasedOp(rows, {park}).row, &inParks);
    EXPECT_EQ(OperationsController::FindLocationBasedOp({&nowhere}, {park}).row, nullptr);
}

TEST(OperationRules, WeatherFitsByTagOrInGeneral) {
    using enum WeatherTag;
    const auto fits = [](const std::vector<WeatherTag>& weather, std::vector<WeatherTag> tags) {
        OperationsData row;
        row.weathertags = std::move(tags);
        return OperationsController::FitsWeatherTags(weather, row);
    };
    // One shared tag is enough, and General fits any weather that is given. A row without tags
    // fits nothing, and without weather not even General fits.
    EXPECT_TRUE(fits({Windy, Rain}, {Snow, Rain}));
    EXPECT_TRUE(fits({Sun}, {General}));
    EXPECT_FALSE(fits({Sun}, {Rain}));
    EXPECT_FALSE(fits({Sun}, {}));
    EXPECT_FALSE(fits({}, {General}));
}

TEST(OperationRules, TheDataChecksPassTheShippedTablesAndNameWhatIsMissing) {
    GameData data = GameData::Shipped();
    const auto check = [&] {
        OperationsController::VerifyOperationContext(data.hotspots.dataArray,
                                                     data.operations.dataArray);
        OperationsController::VerifyOperationUnits(data.operations.dataArray, data.units.dataArray);
        return LogCapture::Errors();
    };
    EXPECT_EQ(check(), Names{});

    // Two hotspot rows share the missing context, yet it is reported once.
    data.hotspots.dataArray[0].context = data.hotspots.dataArray[1].context = {"moon"};
    // The middle name exists in the unit table, so the message must list just the two around it.
    data.operations.dataArray.push_back(Row("7", {"Rocket", "Rüstwagen", "Rover"}));
    EXPECT_EQ(check(), (Names{"No operation found for context moon",
                              "Operation found with invalid unitNames (Rocket,Rover). Op.Id: 7, "
                              "op.Title: Title 7"}));
}

}  // namespace
}  // namespace vusk::test
