/*
 * Feeds short JSON save games of a chosen data version to the SaveGameVersionController and checks
 * what Validate makes of them. Validate changes the game in place, one version at a time up to 5,
 * so a test that starts at an early version also runs the later steps.
 */
#include "platform/net/JsonMapping.h"
#include "tests/state/StateTest.h"

namespace vusk::test {
namespace {

class SaveGameVersionControllerTest : public StateTest {
protected:
    // `members` follows a comma, so it must hold at least one member: 2 and
    // "isTutorial2Finished":true give {"dataVersion":2,"isTutorial2Finished":true}. A game that
    // fails to validate fails the test here, so a test that expects failure calls Validate itself.
    std::shared_ptr<SaveGame> Migrate(int dataVersion, std::string_view members) {
        auto saveGame = Read(fmt::format(R"({{"dataVersion":{},{}}})", dataVersion, members));
        EXPECT_TRUE(engine.Get<SaveGameVersionController>().Validate(*saveGame));
        return saveGame;
    }
};

TEST_F(SaveGameVersionControllerTest, EachVersionRunsTheStepsAfterIt) {
    for (int version = -1; version <= 7; ++version) {
        LogCapture::Clear();
        const auto saveGame = Migrate(version, R"("units":[{}],"tutorial2StepIndex":4)");

        // Versions outside 0 to 4 pass unchanged. Version 2 logs three upgrades, to 3, 4 and 5;
        // the step from 2 finishes the tutorial and the step from 3 gives the unit its guid.
        const bool isOld = version >= 0 && version < 5;
        EXPECT_EQ(saveGame->dataVersion, isOld ? 5 : version);
        EXPECT_EQ(LogCapture::Count("Upgrade from version"), isOld ? 5 - version : 0);
        EXPECT_EQ(saveGame->isTutorial3Finished, isOld && version <= 2) << version;
        EXPECT_EQ(saveGame->units[0]->guid.size(), isOld && version <= 3 ? 36U : 0U) << version;
    }
}

TEST_F(SaveGameVersionControllerTest, EmbeddedRowsBecomeIds) {
    const auto saveGame = Migrate(0, R"("units":[{"Data":{"Id":"old","Unitname":"Rettungswagen"}}],
        "operations":[{"Data":{"Id":"12","Title":"Fire"}}],"tutorialOp":{"Data":{"Id":"13"}})");

    EXPECT_EQ(saveGame->units[0]->Unitname(), "Rettungswagen");
    EXPECT_EQ(saveGame->operations[0]->dataId, "12");
    EXPECT_EQ(saveGame->tutorialOp->dataId, "13");
    EXPECT_THAT(ToJsonText(*saveGame), testing::Not(testing::HasSubstr(R"("Data":{)")));
}

TEST_F(SaveGameVersionControllerTest, AnEmbeddedUnitOfNoKnownModelFails) {
    const auto saveGame = Read(R"({"dataVersion":0,"units":[{"Data":{"Unitname":"Zeppelin"}}]})");

    EXPECT_FALSE(engine.Get<SaveGameVersionController>().Validate(*saveGame));
    // The version has already moved from 0 to 1 when the upgrade fails, and it goes no further.
    EXPECT_EQ(saveGame->dataVersion, 1);
}

TEST_F(SaveGameVersionControllerTest, BuildingsGetTheirOwnUpgradesAndSlotsInTurns) {
    const auto saveGame = Migrate(1, R"("buildingUpgrades":{"Firestation":{"Level":3}},
        "buildings":[{"Guid":"A","BuildingType":1},{"Guid":"B","BuildingType":1},
            {"Guid":"C","BuildingType":0},{"Guid":"D","BuildingType":3},
            {"Guid":"centre","BuildingType":4}],
        "unplacedPurchases":[{"itemCategory":1,"itemId":"1","guid":" "},
            {"itemCategory":1,"itemId":"barn"}])");

    const std::string unplaced = saveGame->unplacedPurchases[0]->guid;
    EXPECT_EQ(unplaced.size(), 36U);
    std::vector<std::pair<std::string, int>> order;
    for (const auto& [guid, state] : saveGame->buildingStates)
        order.emplace_back(guid, state.spawnIndex);
    // Slots go round the building types: the first of each (A, C, D), then the second of type 1
    // (B), then its third, the unplaced one. The centre and the purchase with no numeric id get
    // none.
    EXPECT_EQ(order, (decltype(order){{"A", 0}, {"C", 1}, {"D", 2}, {"B", 3}, {unplaced, 4}}));

    saveGame->UpgradeBuilding(*saveGame->buildings[0], 0);
    EXPECT_EQ(saveGame->GetBuildingLevel("A"), 4);
    EXPECT_EQ(saveGame->GetBuildingLevel("B"), 3);
    EXPECT_EQ(saveGame->GetBuildingLevel(unplaced), 3);
    EXPECT_EQ(saveGame->GetBuildingLevel("C"), 0);
}

TEST_F(SaveGameVersionControllerTest, OnlyTutorialsThatWereBegunAreSkipped) {
    const auto main = Migrate(2, R"("isTutorial2Finished":true)");
    EXPECT_TRUE(main->isAvatarTutorialFinished && main->isHotspotTutorialFinished);
    EXPECT_FALSE(main->isMasteryTutorial2Finished);

    const auto mastery = Migrate(2, R"("masteryTutorialStepIndex":1)");
    EXPECT_TRUE(mastery->isMasteryTutorialFinished && mastery->isMasteryTutorial2Finished);
    EXPECT_FALSE(mastery->isTutorial3Finished);
}

TEST_F(SaveGameVersionControllerTest, StrayPurchasesMoveToTheFirstAreaWithABuilding) {
    const auto saveGame = Migrate(3, R"("buildings":[{"PlayArea":5},{"PlayArea":2}],
        "unplacedPurchases":[{"itemCategory":2,"playArea":7},{"guid":"kept","playArea":5}])");

    // Areas 5 and 2 have buildings, and the purchase in area 7 goes to 2: the lowest number
    // counts, not the order in the list.
    EXPECT_EQ(saveGame->unplacedPurchases[0]->playArea, 2);
    EXPECT_EQ(saveGame->unplacedPurchases[0]->guid.size(), 36U);
    EXPECT_EQ(saveGame->unplacedPurchases[1]->playArea, 5);
    EXPECT_EQ(saveGame->unplacedPurchases[1]->guid, "kept");
}

}  // namespace

}  // namespace vusk::test
