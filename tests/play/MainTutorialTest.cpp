#include <gmock/gmock.h>

#include <QLocale>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/view/IVuskMap.h"
#include "platform/toolkit/Localization.h"
#include "server/geodata/Dataset.h"
#include "state/SaveGame.h"
#include "tests/play/NewPlayer.h"
#include "tests/support/SharedFiles.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"

namespace vusk::test {
namespace {

/// A new player is led from the welcome to free play by the guide alone.
class MainTutorialTest : public testing::Test {
protected:
    /// Where the player stands is where the game begins.
    void MoveTo(const std::filesystem::path& map) {
        const auto dataset = server::Dataset::Load(map);
        ASSERT_TRUE(dataset) << dataset.Error();
        game.server->options.map = *dataset;
        game.server->Restart();
        game.location.position = {(*dataset)->About().centre.lat, (*dataset)->About().centre.lon};
    }

    void ExpectFreePlay() {
        const SaveGame& saved = game.Saved();
        EXPECT_TRUE(saved.isTutorial3Finished);
        EXPECT_EQ(saved.tutorial3StepIndex, std::ssize(player.Tutorial().Steps()));
        ASSERT_EQ(saved.buildings.size(), 1U);
        EXPECT_EQ(saved.buildings[0]->buildingType, BuildingType::Firestation);
        EXPECT_EQ(game.Get<BuildingUpgradeTools>().GetBuildingLevel(*saved.buildings[0]), 1)
            << "The first upgrade is done.";
        ASSERT_EQ(saved.units.size(), 2U);
        for (const auto& unit : saved.units) {
            EXPECT_TRUE(unit->IsBuilt());
            EXPECT_EQ(unit->playerBuildingGuid, saved.buildings[0]->guid);
        }
        EXPECT_FALSE(game.FindItem("tutorialCard"));
        EXPECT_TRUE(game.RunUntil([&] { return saved.operations.size() >= 3; }, 120))
            << "Free play begins with three operations.";
        game.Screenshot(prefix + "-free-play");
    }

    void ExpectFirstLook(bool isKnown) {
        game.device.cultureName = "de-DE";
        game.location.isKnownAtStart = isKnown;
        const Vector2d device = game.location.position;
        game.Launch();
        const auto capital =
            game.Get<GameConfig>().countryGeoCoordinates.TryGetCapitalCoords("DE", "germany");
        ASSERT_TRUE(capital);
        ASSERT_GT(game.Get<IVuskMap>().GetDistanceInMeters(device, *capital), 100'000);
        const auto metresFrom = [&](Vector2d place) {
            const IVuskMap& map = game.Get<IVuskMap>();
            return map.GetDistanceInMeters(map.Coords(), place);
        };
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<PopupHelper>().IsAnyPopupVisible(); }, 30));
        game.Run(1);
        if (isKnown) EXPECT_LT(metresFrom(device), 1000) << "before the guide";

        // It answers the questions on a game launched anew.
        player.Start();
        for (const int line : {0, 1}) {
            ASSERT_EQ(player.StepIndex(), line);
            game.Run(1.5);
            EXPECT_LT(metresFrom(isKnown ? device : *capital), 1000) << "line " << line;
            // Its streets, or the whole region around the capital.
            if (isKnown) EXPECT_GE(game.Get<IVuskMap>().Zoom(), 14) << "line " << line;
            else EXPECT_NEAR(game.Get<IVuskMap>().Zoom(), 9, 0.5) << "line " << line;
            game.Tap(game.FindItem("tutorialContinue"));
            game.Run(0.5);
        }
    }

    TestGame game;
    std::string prefix = "tutorial-town";
    NewPlayer player{game, prefix};
};

TEST_F(MainTutorialTest, LeadsANewPlayerThroughEveryStep) {
    player.Start();
    std::vector<int> visited;
    player.FinishTutorial([&](int index) {
        visited.push_back(index);
        return false;
    });
    // Placing the building passes the inventory step with it, and sending the first truck brings
    // the briefing back by itself, which is the next step's task.
    std::vector<std::string> skipped;
    const auto& steps = player.Tutorial().Steps();
    for (std::size_t index = 0; index < steps.size(); ++index)
        if (std::ranges::count(visited, static_cast<int>(index)) == 0)
            skipped.push_back(steps[index].tutorialTask.name);
    EXPECT_THAT(skipped,
                testing::ElementsAre("_4_ClickFirstBuildingInInventory", "_7_TapOnSecondOp2"));
    ExpectFreePlay();
}

TEST_F(MainTutorialTest, LeadsAGermanPlayerThroughEveryStep) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    game.device.cultureName = "de-DE";
    player.prefix = prefix = "tutorial-town-de";
    player.Start();
    ASSERT_EQ(game.Saved().language, "German");
    EXPECT_EQ(Localization::CurrentLanguage().name, "German");
    player.FinishTutorial();
    ExpectFreePlay();
    QLocale::setDefault(before);
}

TEST_F(MainTutorialTest, LeadsANewPlayerInCopenhagen) {
    const auto map = SharedFile("maps/copenhagen.osm.pbf");
    if (!map) GTEST_SKIP() << "VUSK_SHARED is not set";
    MoveTo(*map);
    player.prefix = prefix = "tutorial-copenhagen";
    player.Start();
    player.FinishTutorial();
    ExpectFreePlay();
}

/// A German device whose place is known from the start shows that place from the first look on;
/// one that learns it only when asked shows the capital of its culture until then.
TEST_F(MainTutorialTest, TheFirstLookIsWhereTheDeviceIsKnownToBe) {
    ExpectFirstLook(true);
}

TEST_F(MainTutorialTest, TheFirstLookOfADeviceThatMustBeAskedIsTheCapital) {
    ExpectFirstLook(false);
}

/// The game is closed the way a phone closes it: it goes to the background and is ended there. That
/// happens at the second step of each chapter, and while an operation is being worked on.
TEST_F(MainTutorialTest, ResumesAfterARestartInEachChapter) {
    prefix = player.prefix = "tutorial-restarts";
    player.Start();
    const auto chapterOf = [&](int index) {
        return player.Tutorial().Steps()[index].tutorialTask.value / 100;
    };
    std::set<int> restartedIn;
    std::set<std::string> restartedAt;
    std::optional<int> resumedFrom;
    player.FinishTutorial([&](int index) {
        const TutorialStep& step = player.Tutorial().Steps()[index];
        if (resumedFrom) {
            EXPECT_EQ(chapterOf(index), chapterOf(*resumedFrom)) << step.tutorialTask.name;
            EXPECT_LE(index, *resumedFrom) << step.tutorialTask.name;
            resumedFrom.reset();
        }
        const bool isSecondOfChapter = index > 0 && chapterOf(index - 1) == chapterOf(index) &&
                                       (index < 2 || chapterOf(index - 2) != chapterOf(index));
        const bool isWait =
            step.tutorialTask.value == static_cast<int>(Tutorial3Task::_3_WaitForFirstOpFinished) ||
            step.tutorialTask.value == static_cast<int>(Tutorial3Task::_7_WaitForSecondOpFinished);
        if (!(isSecondOfChapter || isWait) || !restartedAt.insert(step.tutorialTask.name).second)
            return false;

        restartedIn.insert(chapterOf(index));
        resumedFrom = index;
        game.StayAway(TimeSpan::FromSeconds(5));
        game.GetEngine().SetInBackground(true);
        game.Step(10);
        game.Kill();
        return true;
    });
    std::set<int> chapters;
    for (const TutorialStep& step : player.Tutorial().Steps())
        chapters.insert(step.tutorialTask.value / 100);
    EXPECT_EQ(restartedIn, chapters);
    EXPECT_EQ(chapters.size(), 8U);
    EXPECT_EQ(restartedAt.size(), 10U);
    ExpectFreePlay();
}

}  // namespace
}  // namespace vusk::test
