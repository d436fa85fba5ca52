/*
 * Checks hotspots from the timed attempt that creates them to the payout or loss that ends them,
 * and how they look on the map. Tests choose where an attempt lands by fixing the street lookup,
 * and make one due by moving the saved time of the last attempt. Operations are tied to a hotspot
 * by its guid, which steers both the choice for the next operation and the count towards solving
 * it.
 */
#include "core/audio/Clips.h"
#include "core/scenes/MultiSceneController.h"
#include "map/view/IVuskMap.h"
#include "map/view/MapStyleController.h"
#include "tests/world/QuietWorldFixture.h"
#include "world/buildings/BuildingTools.h"
#include "world/hotspots/HotspotsController.h"
#include "world/hotspots/SceneHotspot.h"

namespace vusk::test {
namespace {

using Hotspot = std::shared_ptr<PlayerHotspot>;

struct HotspotsTest : QuietWorldFixture {
    HotspotsTest() { Begin(); }

    HotspotsController& Hotspots() { return world.Get<HotspotsController>(); }

    /// One attempt that ends up at that place.
    Hotspot SpawnAt(Vector2d coords, bool isTutorial = false) {
        SnapEverythingTo(coords);
        // An empty optional means no answer yet, while a null hotspot is an answer too: the
        // attempt was refused. Keeping them apart lets the wait end in both cases.
        std::optional<Hotspot> answer;
        Hotspots().SpawnHotspot(isTutorial, [&](const Hotspot& hotspot) { answer = hotspot; });
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    PlayerOperation& AddOperationOf(const Hotspot& hotspot) {
        PlayerOperation& op = *world.AddOperation(At(100, 0)).playerOperation;
        op.hotspotGuid = hotspot->guid;
        return op;
    }

    /// Lets the interval run out and the next check come.
    void LetOneBeDueAt(Vector2d coords) {
        SnapEverythingTo(coords);
        // Three days back is due, whereas the 2.99 days used in the first test are not yet.
        Saved().timeLastHotspot = VuskDateTime::UtcNow().AddDays(-3);
        world.Run(16);
    }
};

TEST_F(HotspotsTest, ComeAfterTheIntervalOneForEveryThreeBuildings) {
    // With these two added, a second due attempt brings no further hotspot. One more building then
    // raises the limit to two.
    world.AddBuilding(BuildingType::Hospital, At(0, 50));
    world.AddBuilding(BuildingType::Workshop, At(0, -50));
    SnapEverythingTo(At(0, 0));  // Keeps the progression operation out of the way.
    Saved().timeLastHotspot = VuskDateTime::UtcNow().AddDays(-2.99);
    const DateTime lastAttempt = Saved().timeLastHotspot;
    world.Run(16);
    // Even a refused attempt resets this time, as the next test shows, so an unchanged value means
    // that none was made.
    EXPECT_EQ(Saved().timeLastHotspot, lastAttempt);

    LetOneBeDueAt(At(500, 0));
    ASSERT_EQ(Saved().hotspots.size(), 1U);
    EXPECT_EQ(Saved().hotspots[0]->streetName, "Mill Lane");
    EXPECT_EQ(world.sound.Count(Clips::NewHotspot), 1);

    LetOneBeDueAt(At(-500, 0));
    EXPECT_EQ(Saved().hotspots.size(), 1U);

    world.AddBuilding(BuildingType::Policestation, At(50, 0));
    LetOneBeDueAt(At(-500, 0));
    EXPECT_EQ(Saved().hotspots.size(), 2U);
}

TEST_F(HotspotsTest, AnAttemptTooNearABuildingCostsTheWholeInterval) {
    // The earliest possible time makes an attempt long overdue. Afterwards it must read as just
    // now, although nothing was created 240 m from the building.
    Saved().timeLastHotspot = DateTime{};
    EXPECT_EQ(SpawnAt(At(240, 0)), nullptr);
    EXPECT_LT((VuskDateTime::UtcNow() - Saved().timeLastHotspot).TotalSeconds(), 1);
}

TEST_F(HotspotsTest, OneOffTheGridMakesWayForAnother) {
    // The attempt itself succeeds; the hotspot is removed a few steps later. The saved time is
    // then at least three days back, so the next attempt is due without a new wait.
    ASSERT_NE(SpawnAt(At(5000, 0)), nullptr);
    world.Step(3);
    EXPECT_TRUE(Saved().hotspots.empty());
    EXPECT_GE((VuskDateTime::UtcNow() - Saved().timeLastHotspot).TotalDays(), 3);
}

TEST_F(HotspotsTest, KindIsPlayableAndNotTheLastUnlessNoOtherIsLeft) {
    auto& rows = world.Get<GameConfig>().hotspots.dataArray;
    rows.resize(3);
    for (auto& op : world.Get<GameConfig>().operations.dataArray)
        op.context = {"festival", "traffic"};
    // This rules out row 0 as the last kind, and row 2 has to drop out as not playable with the
    // two contexts given above. Row 1 must therefore come up in all eight rounds.
    Saved().lastHotspotId = rows[0].id;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Hotspot hotspot = SpawnAt(At(500, 0));
        ASSERT_NE(hotspot, nullptr);
        EXPECT_EQ(hotspot->data->id, rows[1].id);
        // Removing it this way must not make it the last kind, or the next round would pick row 0.
        Hotspots().DestroyHotspot(world.Hub().FindSceneHotspot(hotspot.get()), false);
    }

    // The one row left is also the last kind, so the filters leave nothing. The choice then falls
    // back to it and logs that, rather than giving no hotspot.
    rows.resize(1);
    EXPECT_NE(SpawnAt(At(500, 0)), nullptr);
    EXPECT_TRUE(LogCapture::Contains("No hotspots left after applying all filters"));
}

TEST_F(HotspotsTest, TheNextOperationGoesWhereTheFewestAreOpenButSome) {
    EXPECT_EQ(Hotspots().FindHotspotForNextOp(), nullptr);
    const Hotspot east = SpawnAt(At(500, 0));
    const Hotspot west = SpawnAt(At(-500, 0));
    ASSERT_TRUE(east && west);
    // Thirty draws make it next to impossible that one of two equal candidates is missed by
    // chance.
    const auto picks = [this] {
        std::set<Hotspot> picked;
        for (int pick = 0; pick < 30; ++pick) picked.insert(Hotspots().FindHotspotForNextOp());
        return picked;
    };
    EXPECT_EQ(picks(), (std::set{east, west}));

    // East now has two open operations and west none, as a finished one does not count. East wins,
    // because a hotspot without open operations is passed over while another has some. With one
    // added, west has fewer than east and wins.
    AddOperationOf(east);
    AddOperationOf(east);
    AddOperationOf(west).state = PlayerOperationState::Finished;
    EXPECT_EQ(picks(), std::set{east});

    AddOperationOf(west);
    EXPECT_EQ(picks(), std::set{west});
}

TEST_F(HotspotsTest, IsSolvedOnceAndPaysOnce) {
    const Hotspot hotspot = SpawnAt(At(500, 0));
    ASSERT_NE(hotspot, nullptr);
    int solved = 0;
    Hotspots().OnHotspotSolved.Subscribe(&listener, [&] { ++solved; });
    Hotspots().DebugPrepareHotspotForCompletion();

    // Two finished operations end at 51, so the preparation has to leave the count at 49. The
    // second round shows that a further operation still counts but does not raise the event again.
    for (int round = 0; round < 2; ++round) {
        SceneOperation& op = world.AddOperation(At(30, 0), 1);
        op.playerOperation->hotspotGuid = hotspot->guid;
        world.Step(3);
        Ops().Assign(op, world.Unit());
        ASSERT_TRUE(world.RunUntil([&] { return op.IsFinished(); }, 90));
    }
    EXPECT_EQ(hotspot->finishedOpsCount, 51);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(Saved().lastHotspotId, hotspot->data->id);

    // The balance is read from the server, so a reward granted twice by the two inspections would
    // show there as 20 instead of 10.
    const int before = world.server->Admin().Balance(world.PlayerId(), "EM");
    SceneHotspot& onMap = *world.Hub().FindSceneHotspot(hotspot.get());
    onMap.Inspect();
    onMap.Inspect();
    world.Run(15);
    EXPECT_TRUE(Saved().hotspots.empty());
    EXPECT_EQ(world.server->Admin().Balance(world.PlayerId(), "EM"), before + 10);
}

TEST_F(HotspotsTest, GoesWithItsGroundAndLeavesItsOperationsBehind) {
    // The hotspot at 1400 m stands on ground that this building opens up, and must vanish with it.
    // The one at -500 m does not depend on it.
    SceneBuilding& outpost = world.AddBuilding(BuildingType::Hospital, At(920, 0));
    world.Step(3);
    const Hotspot lost = SpawnAt(At(1400, 0));
    const Hotspot kept = SpawnAt(At(-500, 0));
    ASSERT_TRUE(lost && kept);
    const PlayerOperation& op = AddOperationOf(lost);
    world.Step(3);
    ASSERT_EQ(Saved().hotspots.size(), 2U);

    world.Get<BuildingTools>().DestroyBuilding(&outpost);
    world.Step(10);
    EXPECT_EQ(Saved().hotspots, std::vector{kept});
    EXPECT_FALSE(op.IsHotspotOp());
}

TEST_F(HotspotsTest, RingsShowInEveryStyleButNotWhileABuildingIsPlaced) {
    const Hotspot hotspot = SpawnAt(At(0, 300), true);
    ASSERT_NE(hotspot, nullptr);
    EXPECT_EQ(hotspot->data->title, "Music Festival");
    world.Hub().GetMultiSceneController()->ChangeToGame();
    world.Get<IVuskMap>().Focus(hotspot->coords, true, true, 16);

    // How much redder than blue the ground is beside the label.
    const auto warmth = [this](std::string_view name) {
        world.Run(3);
        const QImage picture = world.Screenshot(fmt::format("hotspot_{}", name));
        // Shrinking the patch to one pixel averages its colour, so single map details weigh
        // little. It lies 70 pixels right of the centre, where the camera has put the hotspot.
        const QColor ground =
            picture.copy(QRect(picture.rect().center() + QPoint(70, 0), QSize(20, 20)))
                .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .pixelColor(0, 0);
        return ground.red() - ground.blue();
    };
    // The readings come in a fixed order, the three styles first and the placing mode last. The
    // comparisons below rely on it.
    const auto lookAround = [&](std::string_view name) {
        std::vector<int> readings;
        for (const MapStyle style : {MapStyle::Default, MapStyle::Dark, MapStyle::Sattelite}) {
            world.Get<MapStyleController>().SetMapStyle(style);
            readings.push_back(warmth(fmt::format("{}_{}", name, style)));
        }
        world.Hub().SetBuildingSpawnMode(true, BuildingType::Hospital);
        readings.push_back(warmth(fmt::format("{}_placing", name)));
        world.Hub().SetBuildingSpawnMode(false);
        return readings;
    };
    const std::vector<int> with = lookAround("present");
    Hotspots().DestroyHotspot(world.Hub().FindSceneHotspot(hotspot.get()), false);
    // Whatever spawns from here on lands away from the ground being measured.
    SnapEverythingTo(At(0, -300));
    const std::vector<int> without = lookAround("gone");
    // The ring must warm the ground clearly in each style, while in placing mode the two pictures
    // may differ only by noise.
    for (std::size_t style = 0; style < 3; ++style) EXPECT_GT(with[style], without[style] + 20);
    EXPECT_NEAR(with.back(), without.back(), 3);
}

}  // namespace
}  // namespace vusk::test
