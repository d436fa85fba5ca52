/*
 * Drives the main tutorial inside a whole test world by rewriting the saved step index, restarting
 * and checking which step becomes active. Most tests enter through ResumeAt, then reload the save,
 * complete a task or tap, and let game time pass before they look. They read the outcome from the
 * running controller, from the save itself and from the captured log, so a step counts as right
 * only when these agree with what the player would see.
 */
#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/toolkit/BackKey.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "tutorial/PopupTutorialReward.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

using enum Tutorial3Task;
using enum CurrencyType;

/// A played profile whose main tutorial is set back to one of its steps.
class MainTutorialStepsTest : public testing::Test {
protected:
    void SetUp() override { game.Begin(); }

    // Looked up on each call, so no test holds a controller reference across the restart in
    // ResumeAt.
    Tutorial3Controller& Tutorial() { return *Tutorial3Controller::Instance(); }

    /// Restarts at that index, with what the player had.
    void ResumeAt(int index) {
        // Both fields have to be written before Restart, because the tutorial picks its step while
        // the game starts. A flag left at true would keep the tutorial from running, and the wait
        // below would fail.
        game.Saved().isTutorial3Finished = false;
        game.Saved().tutorial3StepIndex = index;
        game.Restart();
        ASSERT_TRUE(game.RunUntil([&] { return Tutorial().IsTutorialRunning(); }));
        game.Run(1);
    }
    // Translates the task through the step list of the current controller, before the restart, so
    // tests name a step and need not know its position.
    void ResumeAt(Tutorial3Task task) { ResumeAt(Tutorial().StepIndex(task)); }

    // Gives a snapshot of the reward popups shown at this moment; popups of other types drop out
    // because qobject_cast yields null for them. Call it again after each action.
    std::vector<PopupTutorialReward*> RewardPopups() {
        std::vector<PopupTutorialReward*> shown;
        for (VuskPopup* popup : game.Get<PopupHelper>().AllShownPopups())
            if (auto* reward = qobject_cast<PopupTutorialReward*>(popup)) shown.push_back(reward);
        return shown;
    }

    TestWorld game;
};

TEST_F(MainTutorialStepsTest, AReloadThatStopsTheTutorialGivesTheBackKeyBack) {
    ResumeAt(_4_OpenShopForFirstBuilding);
    // Proves that the step had taken the back key away; without this, the last expectation could
    // pass although nothing was given back.
    EXPECT_FALSE(BackKey::IsEnabled());

    game.Saved().isTutorial3Finished = true;
    game.Get<ISaveGameManager>().OnSaveGameLoaded(game.Hub().GetSaveGame());
    game.Run(1);
    EXPECT_FALSE(Tutorial().IsTutorialRunning());
    EXPECT_TRUE(BackKey::IsEnabled());
}

TEST_F(MainTutorialStepsTest, ABonusStepActivatedAgainHandsOutOnePopup) {
    ResumeAt(_5_CollectExtraBonus);
    // The starting point for the counts below: entering the step has already opened its popup.
    ASSERT_EQ(RewardPopups().size(), 1U);
    Tutorial().ResumeAfterSettings();
    game.Run(1);
    ASSERT_EQ(RewardPopups().size(), 1U) << "Resuming after the settings opens no second one.";

    game.Saved().isTutorial3Finished = false;
    game.Get<ISaveGameManager>().OnSaveGameLoaded(game.Hub().GetSaveGame());
    game.Run(1);
    ASSERT_TRUE(Tutorial().IsActive(_5_CollectExtraBonus));
    EXPECT_EQ(RewardPopups().size(), 1U) << "Nor does a restart after a reload.";

    // Read before the tap, so the difference below is the payment of this one popup, whatever the
    // profile owned before.
    const std::int64_t emeralds = game.Saved().inventory.GetCurrencyAmount(EMeralds);
    game.TapTerm("Common/Collect");
    game.Run(2);
    EXPECT_TRUE(Tutorial().IsActive(_6_SelectDepotForSecondUnit));
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(EMeralds) - emeralds,
              game.Get<IGameSettings>().GetInt("tutorialBonus2EMeralds", 0));
}

TEST_F(MainTutorialStepsTest, AnIndexPastTheStepsIsClampedIntoThem) {
    ResumeAt(99);
    EXPECT_TRUE(LogCapture::Contains("has no step 99"));
    // The clamped index is also written back to the save. With n steps, 99 becomes n - 1;
    // std::ssize keeps that subtraction signed.
    EXPECT_EQ(game.Saved().tutorial3StepIndex, std::ssize(Tutorial().Steps()) - 1);
    EXPECT_TRUE(Tutorial().IsActive(_8_GoodLuck2));
}

TEST_F(MainTutorialStepsTest, StepsAboutTheFireTruckOrStationGoOnWithoutThem) {
    // The profile has neither: each step skips only what needs them.
    for (const Tutorial3Task task : {_5_PressHomeButton, _5_SelectDepotForFirstUpgrade,
                                     _6_AssignSecondUnitToDepot, _7_SelectUnit1ForSecondOpInMap}) {
        ResumeAt(task);
        EXPECT_TRUE(Tutorial().IsTutorialRunning()) << EnumName(task);
    }
    ResumeAt(_4_ClickFirstBuildingInInventory);
    // Completes the task directly, since no building is there to be clicked in the inventory; the
    // tutorial must then move on to the bonus step by itself.
    Tutorial().CompleteTask(_4_ClickFirstBuildingInInventory);
    game.Run(1);
    EXPECT_TRUE(Tutorial().IsActive(_4_CollectExtraBonus));
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

TEST_F(MainTutorialStepsTest, AResumedStepThatPresumesAPanelGoesBackToTheStepThatOpensIt) {
    // Each pair holds the saved step and the step expected after the restart. The last pair is the
    // counterexample: a step that opens its panel itself resumes unchanged.
    for (const auto& [saved, resumed] : std::vector<std::pair<Tutorial3Task, Tutorial3Task>>{
             {_3_SelectUnitForFirstOpInMap, _3_TapOnFirstOp},
             {_5_PurchaseFirstUpgrade, _5_SelectDepotForFirstUpgrade},
             {_6_PurchaseSecondUnit, _6_SelectDepotForSecondUnit},
             {_7_SelectUnit2ForSecondOpInMap, _7_TapOnSecondOp2},
             {_4_OpenShopForFirstBuilding, _4_OpenShopForFirstBuilding},
         }) {
        ResumeAt(saved);
        EXPECT_TRUE(Tutorial().IsActive(resumed)) << EnumName(saved);
    }
}

}  // namespace
}  // namespace vusk::test
