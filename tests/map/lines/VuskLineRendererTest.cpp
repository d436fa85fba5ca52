/*
 * Drives route and patrol lines with a unit that the tests move by hand, and checks the visible
 * part of the path, the current leg and the painted pixels. The fixture fills the unit's record
 * and SpawnForUnit() ties a renderer to that unit; DriveTo() then changes the record and steps the
 * map so that the line can follow. A preview has no unit and is moved by time alone.
 */
#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/geo/MapMath.h"
#include "map/lines/VuskPathRenderer.h"
#include "map/lines/VuskPatrolRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestMap.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

using Path = std::vector<Vector2d>;

// Neighbours are 100 m apart: B and C lie north of A, D and E south of it.
constexpr Vector2d North{0.00089932, 0};
constexpr Vector2d A = TestMap::Town;
constexpr Vector2d B = A + North;
constexpr Vector2d C = B + North;
constexpr Vector2d D = A - North;
constexpr Vector2d E = D - North;

class VuskLineRendererTest : public testing::Test, public TestMap {
protected:
    using TestMap::Run;

    VuskLineRendererTest() {
        // Bound after the start, so that the hub does not start a game.
        GetEngine().Services().Bind<GameConfig>();
        GetEngine().Services().Bind<GameController>();
        Get<GameConfig>().Initialize();
        record->dataId = Row().id;
        record->coords = A;
        record->state = PlayerUnitState::MoveToOp;
        // Outside the scene, so that the test alone moves it.
        unit = std::make_unique<SceneUnit>(record);
    }

    const UnitsData& Row() { return Get<GameConfig>().units.dataArray.front(); }

    template <class Renderer>
    Renderer& SpawnForUnit() {
        auto& renderer = Spawn<Renderer>();
        renderer.SetSceneUnit(unit.get());
        return renderer;
    }

    // Coordinates and progress are set independently, so the caller has to keep them in agreement
    // where both matter.
    void DriveTo(Vector2d coords, double progress) {
        record->coords = coords;
        record->normalizedPathProgress = progress;
        Step();
    }

    bool IsPaintedAt(Vector2d coords) {
        // Canvas points are halved to get grabbed pixels. The pixel at (500, 20) stands for the
        // bare map, so no line may cross it.
        return Grab().pixel((CanvasPointOf(coords) / 2).toPoint()) != Grab().pixel(500, 20);
    }

    std::shared_ptr<PlayerUnit> record = std::make_shared<PlayerUnit>();
    std::unique_ptr<SceneUnit> unit;
};

TEST_F(VuskLineRendererTest, ARouteGrowsAndIsEatenUpBehindTheUnit) {
    auto& line = SpawnForUnit<VuskPathRenderer>();
    line.SetPath({A, B, B, C});
    EXPECT_NEAR(line.PathLengthMeters(), 200, 0.1);
    Run(0.2);
    // 80 of 200 m after 0.2 s; at a steady pace the route is whole after 0.5 s.
    EXPECT_NEAR(MapMath::Distance(A, line.VisiblePath().back()), 80, 0.1);

    Run(0.4);
    EXPECT_EQ(line.VisiblePath(), (Path{A, B, B, C}));
    // Progress 0.75 is 150 of 200 m: the path now starts at the unit, and the points behind it are
    // dropped.
    DriveTo(B + North / 2, 0.75);
    EXPECT_EQ(line.VisiblePath(), (Path{B + North / 2, C}));
    DriveTo(C, 1);
    EXPECT_TRUE(line.VisiblePath().empty());
    // The doubled B makes segment 1 empty, from 100 to 100 m, so 150 m falls into segment 2. A
    // length beyond the end gives 0.
    EXPECT_EQ(line.GetSegmentIndexFromPathProgress(150), 2);
    EXPECT_EQ(line.GetSegmentIndexFromPathProgress(500), 0);

    line.SetPath({E});
    EXPECT_TRUE(LogCapture::Contains("Path has less than 2 waypoints."));
    // A path that is too short leaves the former one in place.
    EXPECT_EQ(line.Path().size(), 4U);
}

TEST_F(VuskLineRendererTest, ALineIsSeenUnlessSomethingHidesIt) {
    auto& line = SpawnForUnit<VuskPathRenderer>();
    line.SetPath({A, C});
    line.CheckUnitState();
    EXPECT_EQ(line.GetStartMarker(), VuskPathRenderer::StartMarker::BlueLight);
    Run(1);

    const std::function<void(bool)> ways[] = {
        [&](bool hide) { line.SetTransparent(hide); },
        [&](bool hide) { line.SetIsEnabled(!hide); },
        [&](bool hide) { Get<GameController>().OnBuildingSpawnModeChanged(hide, std::nullopt); },
    };
    // Each way is undone before the next begins, so a failure points to a single one. B lies
    // halfway along the line.
    for (const auto& setHidden : ways) {
        for (const bool hide : {true, false}) {
            setHidden(hide);
            EXPECT_EQ(IsPaintedAt(B), !hide);
        }
    }
    line.Destroy();
    Step();
    EXPECT_FALSE(IsPaintedAt(B));
}

TEST_F(VuskLineRendererTest, APatrolShowsTheLegThatItsUnitIsOn) {
    auto& line = SpawnForUnit<VuskPatrolRenderer>();
    // Four legs of 200 m take a quarter of the progress each: 0.3 lies in the second, 0.6 in the
    // third. Progress 1 stays in the last leg and does not start over.
    line.ComputeSubpaths({A, B, C, B, A, D, E, D, A});
    EXPECT_EQ(line.Subpaths().size(), 4U);
    const std::pair<double, Path> legs[] = {{0.1, {A, B, C}}, {0.3, {C, B, A}}, {0.8, {E, D, A}},
                                            {1, {E, D, A}},   {0, {A, B, C}},   {0.6, {A, D, E}}};
    for (const auto& [progress, leg] : legs) {
        DriveTo(A, progress);
        EXPECT_EQ(line.Path(), leg) << progress;
    }

    line.ComputeSubpaths({A, A, A});
    Run(1);
    EXPECT_TRUE(line.VisiblePath().empty());
}

TEST_F(VuskLineRendererTest, APreviewFadesInAndRunsItsRouteEveryFiveSeconds) {
    auto& preview = Spawn<VuskPatrolRenderer>();
    preview.SetUnitsData(&Row());
    preview.ComputeSubpaths({A, B, C, B, A, D, E, D, A});
    preview.DoColorFadeIn();
    Run(0.5);
    EXPECT_NEAR(preview.GetColors().shadow.a, 0.5, 0.03);

    Run(1.5);
    EXPECT_EQ(preview.SubpathIndex(), 1);
    // 800 m in 5 s make 160 m each second. After 2 s that is 320 m, or 120 m into the leg from C
    // to A, with 80 m left. After 5.1 s the first leg runs again.
    EXPECT_NEAR(MapMath::Distance(A, preview.VisiblePath().front()), 80, 1);
    Run(3.1);
    EXPECT_EQ(preview.SubpathIndex(), 0);
}

}  // namespace
}  // namespace vusk::test
