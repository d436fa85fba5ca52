/*
 * Fills a test world with crowded areas whose units all have an operation to drive to, as a load
 * for benchmarks. FillFullAreas starts the world and sets up the made-up route answers before it
 * assigns the first unit, then builds the areas one by one and lets the world run on. Within an
 * area the buildings and units come first, then the operations, and they are matched last, because
 * each unit chooses among all of the area's operations.
 */
#include "bench/FullAreas.h"

#include <sstream>

#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Text.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

// Four by four makes 16 buildings on a square of 3 × 700 = 2,100 metres a side, well short of the
// 12,000 metres between areas.
constexpr int BuildingsPerSide = 4;
constexpr double BuildingSpacingMeters = 700;
constexpr double AreaSpacingMeters = 12'000;
constexpr int UnitsPerBuilding = 8;
constexpr int OperationsPerArea = 104;
constexpr int PointsPerRoute = 100;

/// The areas reach beyond the town's roads, so their routes are made up: straight, but of as many
/// points as real ones.
HttpResponse AnswerRoute(const HttpRequest& request) {
    Vector2d from;
    Vector2d to;
    char separator = 0;
    // The last part of the URL holds both points with y before x: 13.4,52.5;13.5,52.6 gives from.y
    // = 13.4 and from.x = 52.5. The separator takes up the commas and the semicolon, and reading
    // stops after the fourth number.
    std::istringstream(request.url.substr(request.url.rfind('/') + 1)) >> from.y >> separator >>
        from.x >> separator >> to.y >> separator >> to.x;
    std::vector<std::string> points;
    for (int i = 0; i < PointsPerRoute; ++i) {
        // Dividing by one less than the number of points puts both ends on the route: i = 0 gives
        // from, and i = 99 gives to.
        const Vector2d point = from + (to - from) * i / (PointsPerRoute - 1);
        points.push_back(fmt::format("[{},{}]", point.y, point.x));
    }
    HttpResponse response;
    response.status = 200;
    response.body = R"({"code":"Ok","routes":[{"geometry":{"type":"LineString","coordinates":[)" +
                    Text::Join(points, ",") + "]}}]}";
    return response;
}

/// Builds one full area: every unit is on its way to the operation farthest from it.
void AddFullArea(TestWorld& world, int index) {
    const double west = index * AreaSpacingMeters;
    // The first area is there already, so only the later ones are added.
    const int area = index == 0 ? 0 : world.AddArea(TestWorld::At(west, 0));
    const std::vector<BuildingType>& types = world.Get<GameConfig>().BuildingsInGame();

    std::vector<SceneUnit*> units;
    for (int row = 0; row < BuildingsPerSide; ++row) {
        for (int column = 0; column < BuildingsPerSide; ++column) {
            SceneBuilding& building = world.AddBuilding(
                types[static_cast<std::size_t>(column)],
                TestWorld::At(west + column * BuildingSpacingMeters, row * BuildingSpacingMeters),
                area);
            // Levels count from 0, so level 7 goes with eight units.
            world.SetLevel(building, UnitsPerBuilding - 1);
            for (int i = 0; i < UnitsPerBuilding; ++i) units.push_back(&world.AddUnit(building));
        }
    }

    auto& operations = world.Get<OperationsController>();
    const OperationRows rows = operations.FindPossibleOperations(nullptr, area);
    std::vector<SceneOperation*> targets;
    for (int i = 0; i < OperationsPerArea; ++i) {
        const auto op = std::make_shared<PlayerOperation>();
        const OperationsData& row = *OperationsController::GetRandomWithPriority(rows);
        op->dataId = row.id;
        op->playArea = area;
        op->coords = operations.FindSpawnPositionForGenericOp(nullptr, area, {});
        op->duration = operations.GetOperationDuration(row);
        op->coinReward = operations.ComputeCoinsReward(row, area);
        op->spawnTimeUtc = VuskDateTime::UtcNow();
        op->hasEmergencyBonus = true;
        world.Get<SpawnController>().Create(op);
        // Create's result is not used; the new operation is taken from the end of the scene's
        // list, so this must directly follow Create.
        targets.push_back(world.Get<SceneObjects>().AllSceneOperations().back());
    }
    world.Step(5);

    for (SceneUnit* unit : units) {
        // No target is taken off the list, so several units may share one. The list is never empty
        // here, so the iterator can be dereferenced.
        const auto target = std::ranges::max_element(targets, {}, [&](const SceneOperation* op) {
            return (op->Coords() - unit->Coords()).Length();
        });
        OperationsController::Assign(**target, *unit);
    }
}

}  // namespace

void FillFullAreas(TestWorld& world, std::int64_t areaCount) {
    world.Begin();
    world.transport.Answer("/route/", AnswerRoute);
    for (int index = 0; index < areaCount; ++index) AddFullArea(world, index);
    world.Run(2);
}

}  // namespace vusk::test
