/*
 * Checks how a new operation takes its place from a loaded point of interest, and how the weather
 * narrows the table rows that it may come from. The fixture binds a mock service for points of
 * interest and lines up four buildings with a unit each. One test then spawns twice through the
 * callback in Attempt, while the other asks for the candidate rows directly and spawns nothing.
 */
#include <gtest/gtest.h>

#include "foundation/config/tables/WorldTables.h"
#include "map/poi/IPOIService.h"
#include "map/poi/PlayerPOI.h"
#include "map/weather/WeatherManager.h"
#include "platform/engine/ServiceContainer.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"

namespace vusk::test {
namespace {

/// One of each basic unit, in a town whose only points of interest are those that the test adds.
class OperationSurroundings : public testing::Test {
protected:
    OperationSurroundings() {
        // The rebinding is set before Begin, so that the world starts with the mock in place.
        world.rebind = [](ServiceContainer& services) {
            services.Bind<MockPOIService, IPOIService>();
        };
        world.Begin();
        double east = 0;
        for (const BuildingType type : {BuildingType::Firestation, BuildingType::Hospital,
                                        BuildingType::Policestation, BuildingType::Workshop})
            world.AddUnit(world.AddBuilding(type, TestWorld::At(east += 100, 0)));
        world.Step(5);
    }

    OperationsController& Ops() { return world.Get<OperationsController>(); }

    std::shared_ptr<PlayerOperation> Attempt(SpawnRequirement requirement) {
        // The optional tells an answer of null, which means that nothing spawned, from no answer
        // yet. After a timeout the test fails and the caller gets null as well.
        std::optional<std::shared_ptr<PlayerOperation>> answer;
        Ops().SpawnNewOperation([&](const auto& op) { answer = op; }, requirement);
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    TestWorld world;
};

TEST_F(OperationSurroundings, ATakenPointOfInterestSendsTheOperationToTheStreet) {
    const auto park = std::make_shared<PlayerPOI>();
    park->coords = TestWorld::At(150, 150);
    park->poiType = POIType::Park;
    park->name = "Elm Park";
    world.Get<IPOIService>().OnPOILoaded(park);
    world.Get<IPOIService>().OnPOIsLoaded();

    const auto first = Attempt(SpawnRequirement::AtPoi);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->coords, park->coords);
    EXPECT_EQ(first->streetName, "Elm Park");
    EXPECT_TRUE(OperationsController::FitsPOITags(POIType::Park, *first->GetData()));

    const auto second = Attempt(SpawnRequirement::AtPoi);
    // The second attempt also settled on a row for a point of interest. Only then did it turn out
    // that the first operation holds the park, so it got another place.
    EXPECT_EQ(LogCapture::Count("Found POI op"), 2);
    ASSERT_TRUE(second);
    EXPECT_NE(second->streetName, "Elm Park");
}

TEST_F(OperationSurroundings, OnlyAWeatherOperationHasToFitTheWeather) {
    std::vector<WeatherTag> weather;
    ASSERT_TRUE(world.RunUntil([&] {
        weather = world.Get<WeatherManager>().GetWeatherTagsForOperations(0);
        return !weather.empty();
    }));
    const auto candidates = [&](bool isWeatherOp) {
        OperationCandidates::Request request;
        request.isWeatherOp = isWeatherOp;
        const OperationRows rows = Ops().FindCandidates(request, "").possible;
        // Without this check an empty result would let the loops below pass without testing a
        // single row.
        EXPECT_FALSE(rows.empty());
        return rows;
    };

    for (const OperationsData* row : candidates(true))
        EXPECT_TRUE(OperationsController::FitsWeatherTags(weather, *row)) << row->title;
    for (const OperationsData* row : candidates(false))
        EXPECT_TRUE(row->weathertags.empty() ||
                    std::ranges::count(row->weathertags, WeatherTag::General) > 0)
            << row->title;
}

}  // namespace
}  // namespace vusk::test
