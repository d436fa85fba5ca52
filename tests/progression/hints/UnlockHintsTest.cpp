/*
 * Checks the hints that mark new things in the menus, from the moment they are added until they
 * are removed. A hint lives in the save, while a seen mark is only remembered until a commit
 * removes the marked hints and tells the listeners. The tests call the controller directly and
 * compare the saved list, the counts for each menu and the number of change events. The later ones
 * let the running game create hints and read the buttons that show them.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/hints/WidgetNewShopItem.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

using enum UnlockHintMenu;

// Starts with no hints and counts the change events from there.
class UnlockHintsTest : public testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        // Hints from the start of the game would spoil the counts, so they are removed before the
        // listener subscribes, and the number of changes begins at zero.
        world.Saved().unlockHints.clear();
        Hints().OnHintsChanged.Subscribe(&listener, [this] { ++changes; });
    }

    UnlockHintsController& Hints() { return world.Get<UnlockHintsController>(); }
    std::vector<UnlockHintItem>& Saved() { return world.Saved().unlockHints; }

    TestWorld world;
    Owner listener;
    int changes = 0;
};

TEST_F(UnlockHintsTest, AHintIsAddedOnceAndGoesOnlyWithACommitAfterItsSeenMark) {
    Hints().AddUnlockHint(Shop, "Units", "Ladder");
    // Adding the same hint again neither stores it twice nor announces a change.
    Hints().AddUnlockHint(Shop, "Units", "Ladder");
    EXPECT_EQ(Saved().size(), 1U);
    EXPECT_EQ(changes, 1);

    // Marks raise no event, not even when repeated, so the counter stays at 1 until the commit
    // makes it 2.
    Hints().SetUnlockAsSeen(Shop, "Units", "");
    Hints().SetUnlockAsSeen(Shop, "Units", "Ladder");
    Hints().SetUnlockAsSeen(Shop, "Units", "Ladder");
    EXPECT_EQ(Saved().size(), 1U) << "a seen mark alone removes nothing";
    EXPECT_EQ(changes, 1);

    Hints().CommitSeenUnlocks();
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(changes, 2);
    Hints().CommitSeenUnlocks();
    EXPECT_EQ(changes, 3) << "a commit without marks still announces itself";

    // A mark that is not committed is lost with the app, and the hint comes back.
    Hints().AddUnlockHint(Shop, "Units", "Ladder");
    Hints().SetUnlockAsSeen(Shop, "Units", "Ladder");
    world.Restart();
    EXPECT_EQ(world.Get<UnlockHintsController>().UnseenItemsCount(Shop), 1);
}

TEST_F(UnlockHintsTest, MenusCountTheirOwnCategoriesOnly) {
    // The list mixes categories that count with some that do not. For the shop, "Units" and
    // "Bundles" make 2 and "Gadgets" is ignored; for the mastery, "Daily", "Weekly" and "Rewards"
    // make 3 without "Vault".
    const std::vector<UnlockHintItem> hints{{Shop, "Units", "Ladder"},
                                            {Shop, "Bundles", "dailyfreebundle001"},
                                            {Shop, "Gadgets", "x"},
                                            {AvatarDesigner, "Hair", "hair_3"},
                                            {AvatarDesigner, "Body", "body_2"},
                                            {PlayerTitles, "", "title_4"},
                                            {Mastery, "Daily", "0"},
                                            {Mastery, "Weekly", "1"},
                                            {Mastery, "Rewards", "0"},
                                            {Mastery, "Vault", "0"}};
    for (const auto& hint : hints) Hints().AddUnlockHint(hint.menu, hint.category, hint.itemId);

    EXPECT_EQ(Hints().UnseenItemsCount(Shop), 2);
    EXPECT_EQ(Hints().UnseenItemsCount(AvatarDesigner), 1) << "the body is no tab";
    EXPECT_EQ(Hints().UnseenItemsCount(Mastery), 3);
    EXPECT_EQ(Hints().UnseenItemsCount(PlayerTitles), 1);
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", ""), 1) << "a tab counts its category";
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", "Ladder"), 1);
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", "Hose"), 0);
    EXPECT_TRUE(Hints().HasDailyFreeBundleHint());

    // Without an item id the mark covers the whole category, so the commit takes the mastery from
    // 3 to 2.
    Hints().SetUnlockAsSeen(Mastery, "Daily");
    Hints().CommitSeenUnlocks();
    EXPECT_EQ(Hints().UnseenItemsCount(Mastery), 2);
}

TEST_F(UnlockHintsTest, AUnitIsHintedOnceWhenItsStationStands) {
    const UnitsData* engine = nullptr;
    // Takes the first unlocked fire station unit from the configuration, so the test does not
    // depend on a particular name. The pointer refers into that list and stays valid as long as
    // the list is not changed.
    for (const UnitsData& unit : world.Get<GameConfig>().units)
        if (unit.buildingtype == BuildingType::Firestation &&
            world.Get<UnitTools>().IsUnlocked(unit)) {
            engine = &unit;
            break;
        }
    ASSERT_NE(engine, nullptr);
    // The save remembers which units have been hinted. Clearing that record makes the unit count
    // as new again, though no hint may appear before its station is built.
    world.Saved().newUnitUnlocks.clear();
    world.Run(3);
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", engine->unitname), 0) << "no station yet";

    world.AddBuilding(BuildingType::Firestation);
    world.Run(3);
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", engine->unitname), 1);
    Hints().SetUnlockAsSeen(Shop, "Units", engine->unitname);
    Hints().CommitSeenUnlocks();
    world.Run(3);
    EXPECT_EQ(Hints().UnseenItemsCount(Shop, "Units", engine->unitname), 0) << "hinted once";
    // The entry in the record outlives the hint, which keeps the unit from being announced again
    // after the commit.
    EXPECT_EQ(std::ranges::count(world.Saved().newUnitUnlocks, engine->unitname), 1);
}

TEST_F(UnlockHintsTest, TheMapsButtonsAndTheMasteryTabsShowTheirCounts) {
    world.WaitForMap();
    Hints().AddUnlockHint(Shop, "Units", "Ladder");
    Hints().AddUnlockHint(Shop, "Bundles", "dailyfreebundle001");
    Hints().AddUnlockHint(Mastery, "Weekly", "0");
    Hints().AddUnlockHint(Mastery, "Rewards", "0");
    Hints().AddUnlockHint(Mastery, "Rewards", "1");
    Hints().AddUnlockHint(PlayerTitles, "", "title_2");
    world.Run(0.2);
    world.Screenshot("hints-map");
    // Read before the mastery opens, since opening it shows the daily tab and uses up that tab's
    // hints. Asking for the counts instead of writing 3 leaves room for hints that the game added
    // by itself.
    const int others =
        Hints().UnseenItemsCount(Mastery, "Weekly") + Hints().UnseenItemsCount(Mastery, "Rewards");
    world.TapTerm("MainView/Mastery");
    world.Run(1);
    world.Screenshot("hints-mastery");
    EXPECT_EQ(Hints().UnseenItemsCount(Mastery, "Daily"), 0) << "the open tab is seen";
    EXPECT_EQ(Hints().UnseenItemsCount(Mastery), others);
    world.PressBack();
    world.Run(1);
    WidgetNewShopItem* button = FindInScene<WidgetNewShopItem>();
    ASSERT_NE(button, nullptr);
    // One hint for units and one for bundles make 2.
    EXPECT_EQ(button->Count(), 2);
    EXPECT_TRUE(button->IsShown());

    Hints().SetUnlockAsSeen(Shop, "Units");
    Hints().SetUnlockAsSeen(Shop, "Bundles");
    Hints().CommitSeenUnlocks();
    // No game time passes after the commit, so the button has to follow the change event at once.
    EXPECT_EQ(button->Count(), 0);
    EXPECT_FALSE(button->IsShown());
}

}  // namespace
}  // namespace vusk::test
