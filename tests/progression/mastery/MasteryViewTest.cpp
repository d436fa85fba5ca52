/*
 * Plays the mastery screens through taps on a staged scene and checks what they show against the
 * save, the controller and the backend. Progress is written straight into the challenges, and the
 * screen is then opened or a tab pressed so that the rows show it. Claims go through the visible
 * buttons, with ClaimAll clearing the popups that follow each one. Since Settle runs the world
 * after a tap, the checks see the finished result and not a transition. The longest test carries
 * one profile over several days and keeps its own count of points to compare with the game's.
 */
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Stage.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/hints/WidgetNewMasteryChallenges.h"
#include "progression/mastery/ChallengeMaker.h"
#include "progression/mastery/MasteryChallengeItem.h"
#include "progression/mastery/MasteryContentRewards.h"
#include "progression/mastery/MasteryPopups.h"
#include "progression/mastery/MasteryTask.h"
#include "progression/mastery/MasteryView.h"
#include "progression/mastery/PopupChallengeReset.h"
#include "tests/progression/mastery/MasteryGame.h"
#include "tests/support/GuideLayout.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

class MasteryViewTest : public testing::Test, public MasteryGame {
protected:
    void Press(std::string_view term) {
        TapTerm(term);
        Settle();
    }

    // Walks the tutorial from the first challenge to the first milestone, with a picture and a
    // layout check at each of its four stops. The suffix keeps the German pictures from
    // overwriting the English ones.
    void PlayTheTutorial(const std::string& language) {
        Begin();
        Localization::SetCurrentLanguage(language);
        const std::string suffix = language == "German" ? "-de" : "";
        // Both flags are cleared before the unit arrives and the screen opens, so the tutorial
        // counts as not yet played when the game looks at them.
        Saved().isMasteryTutorial2Finished = Saved().isTutorialChallengeClaimed = false;
        AddUnit(AddBuilding(BuildingType::Firestation));
        Settle();
        Open();
        const auto& tutorial = *MasteryTutorial2Controller::Instance();
        ASSERT_TRUE(tutorial.IsTutorialRunning());
        EXPECT_TRUE(Sees("2/2"));
        Screenshot("mastery-tutorial-1" + suffix);
        ExpectGuideLeavesItsTargetClear(*this, "mastery-tutorial-1" + suffix);
        PressBack();
        Tap(QPointF(540, 960));
        Settle();
        Screenshot("mastery-tutorial-2" + suffix);
        ExpectGuideLeavesItsTargetClear(*this, "mastery-tutorial-2" + suffix);
        Press("Mastery/Claim");
        EXPECT_TRUE(Saved().isTutorialChallengeClaimed);
        Screenshot("mastery-tutorial-3" + suffix);
        ExpectGuideLeavesItsTargetClear(*this, "mastery-tutorial-3" + suffix);
        Press("Mastery/Rewards");
        Screenshot("mastery-tutorial-4" + suffix);
        ExpectGuideLeavesItsTargetClear(*this, "mastery-tutorial-4" + suffix);
        Press("Mastery/Claim");
        EXPECT_TRUE(Saved().isMasteryTutorial2Finished);
        EXPECT_TRUE(Mastery().IsMilestoneClaimed(0));
        PressBack();
        Settle();
        EXPECT_NE(Get<NavigationGraph>().ActiveNode(), "Mastery");
    }

    void Open() {
        if (Get<NavigationGraph>().ActiveNode() != "Mastery") Press("MainView/Mastery");
    }

    /// Closes whatever greets a returning player.
    void ClosePopups() {
        for (VuskPopup* popup : FindAllInScene<VuskPopup>()) popup->Hide();
        Settle();
    }

    // Finds the row by the challenge it shows, then the button inside that row, since each row may
    // have an item named "reroll". Callers read Slot again for each tap, so the comparison uses
    // the challenge the slot holds by then.
    void TapReroll(const ChallengeRef& challenge) {
        for (auto* row : FindAllInScene<MasteryChallengeItem>())
            if (row->GetPlayerChallenge() == challenge)
                for (auto* item : FindAllBelow<QQuickItem>(*row))
                    if (item->objectName() == "reroll") Tap(item);
        Settle();
    }

    void TapNamed(std::string_view name) {
        Tap(FindItem(name));
        Settle();
    }

    /// Taps each claim button that can be reached, and answers how many there were.
    int ClaimAll() {
        for (int count = 0;; ++count) {
            // The buttons are looked up anew in each round, because a claim and its popups can
            // change the scene and leave an earlier list stale. CanTap leaves out claim buttons
            // that are present but cannot be reached.
            const auto buttons = FindAllInScene<VuskButton>();
            const auto claim = std::ranges::find_if(buttons, [this](VuskButton* button) {
                return button->property("term") == "Mastery/Claim" && CanTap(*button);
            });
            // With two buttons, the rounds at count 0 and 1 each tap one, and the round at count 2
            // finds none and returns 2. The limit ends the loop with 21 if a button never goes
            // away, so the test fails on the count and does not hang.
            if (claim == buttons.end() || count > 20) return count;
            Tap(*claim);
            Settle();
            // Title and avatar popups can come several in a row, hence the loop. They are
            // dismissed before the level-up check, and all of them before the next search, since a
            // popup on top would keep the remaining claim buttons out of reach.
            while (Sees("Tap to continue")) {
                Screenshot(Sees("New title!") ? "mastery-title" : "mastery-avatar");
                Tap(QPointF(100, 1800));
                Settle();
            }
            if (Sees("Level up!")) {
                Screenshot("mastery-level-up");
                Press("Common/Continue");
            }
        }
    }
};

TEST_F(MasteryViewTest, ElevenDaysWithAGapLeaveGameAndBackendInAgreement) {
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    std::int64_t earned = 0;
    std::int64_t unclaimed = 0;
    std::set<DateTime> weeks;
    int today = 1;
    for (const int day : {1, 2, 3, 4, 8, 9, 10, 11}) {
        SCOPED_TRACE(day);
        // The restart skips the days since the last visit, and exchange moves today forward in the
        // same step: on day 8 today is still 4, so four days pass. Day 1 needs no restart.
        if (day > today) Restart(TimeSpan::FromDays(day - std::exchange(today, day)));
        Settle();
        ClosePopups();
        Open();
        ASSERT_EQ(Mastery().GetResetTimeUtc(Daily), VuskDateTime::UtcNow().Date().AddDays(1));
        ASSERT_EQ(Mastery().GetClaimableChallengeCount(Daily), 0);
        // What was finished but not claimed on the last visit must now lie in the vault. Even days
        // leave slot 2 that way, so the vault holds points on days 3, 8, 9 and 11, the visits that
        // follow days 2, 4, 8 and 10.
        ASSERT_EQ(Mastery().VaultPoints(), unclaimed);
        if (unclaimed > 0) {
            Screenshot("mastery-vault");
            TapNamed("vault");
            earned += std::exchange(unclaimed, 0);
        }

        // The balance is read before both rerolls, so the drop of 5 shows that the first was free
        // and the second, which asks for confirmation, was paid. Eight visits cost 40 of the 100
        // emeralds granted at the start.
        const auto emeralds = Balance(CurrencyType::EMeralds);
        const std::string replaced = Slot(2)->dataId;
        TapReroll(Slot(2));
        EXPECT_NE(Slot(2)->dataId, replaced);
        TapReroll(Slot(2));
        TapNamed("confirmReroll");
        EXPECT_EQ(Slot(2)->rerollCounter, 2);
        EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds - 5);

        // The weekly reset time identifies the week: insert succeeds only the first time it is
        // seen. Weekly challenges are thus completed once per rotation, since on later days of the
        // same week they are already claimed.
        const bool isNewWeek = weeks.insert(Mastery().GetResetTimeUtc(Weekly)).second;
        for (const auto category : {Weekly, Daily}) {
            if (category == Weekly && !isNewWeek) continue;
            for (const std::size_t slot : {0U, 1U}) {
                Complete(Slot(slot, category));
                // Points are counted from the challenge's data before the claim, which keeps the
                // expected sum independent of what the claim itself adds.
                earned += Slot(slot, category)->Data()->rewardcptotal;
            }
            Press(category == Daily ? "Mastery/Daily" : "Mastery/Weekly");
            EXPECT_EQ(ClaimAll(), 2);
        }
        // Slot 2 is completed after the daily claims, so ClaimAll does not take it and its points
        // wait for the next visit. Day 11 is odd, so nothing is left outstanding when the final
        // balances are compared.
        if (day % 2 == 0) {
            Complete(Slot(2));
            unclaimed = Slot(2)->Data()->rewardcptotal;
        }
        Press("Mastery/Rewards");
        if (day == 1) Screenshot("mastery-rewards");
        ClaimAll();
        EXPECT_FALSE(Mastery().CanClaimAnyMilestones());
        EXPECT_EQ(Mastery().ChallengePointsForDisplay(), earned);
    }

    EXPECT_GE(weeks.size(), 2U);
    EXPECT_EQ(Saved().masterySet.ActiveMasterySetIndex(), 1);
    EXPECT_GE(Mastery().MasteryLevel(), 2);
    for (const auto currency : {CurrencyType::CP, CurrencyType::EMeralds, CurrencyType::Coins,
                                CurrencyType::T4, CurrencyType::T1})
        EXPECT_EQ(Balance(currency),
                  server->Admin().Balance(PlayerId(), VUSKCurrencies::GetString(currency)));
    const Json set = ToJson(Saved().masterySet);
    const auto ids = Ids();
    // Drops the mastery set and the daily reset time from the save, then lets the controller work
    // out the set again. It must match the copy taken above, and the daily ids and the claimed
    // state of slot 0 must survive, or a reward already paid would be offered again.
    Saved().masterySet = {};
    Saved().dailyChallengeResetTimeUtc = {};
    Mastery().CheckNextUnlockedSet();
    Settle();
    EXPECT_EQ(ToJson(Saved().masterySet), set);
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Mastery().GetClaimableChallengeCount(Daily), 0);
    EXPECT_TRUE(Slot(0)->isClaimed);
}

TEST_F(MasteryViewTest, ARerollAsksBeforeProgressIsLostAndOffersTheShop) {
    BeginWithUnit();
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 0);
    const auto challenge = Slot(1);
    Open();
    TapReroll(challenge);
    // The first reroll went through without a question even with no emeralds. The second opens the
    // confirmation, which the tap near the lower edge must dismiss without choosing.
    TapReroll(Slot(1));
    Screenshot("mastery-reroll");
    Tap(QPointF(540, 1850));
    EXPECT_FALSE(FindItem("confirmReroll"));

    // Progress of 1 adds a second question after the confirmation. The counter then stays at 1,
    // because the swap costs emeralds the player lacks and the shop is offered instead.
    Slot(1)->value = 1;
    Slot(1)->dataId = "ResolveXOps1";
    TapReroll(Slot(1));
    TapNamed("confirmReroll");
    EXPECT_TRUE(Sees("Swap this challenge?"));
    Press("Common/Swap");
    EXPECT_EQ(Slot(1)->rerollCounter, 1);
    Press("Shop/GoToShop");
    EXPECT_EQ(Get<NavigationGraph>().ActiveNode(), "Shop");
}

// A claim without an answer is not shown as failed: it goes again until it is answered, and the
// challenge then shows claimed, with no second tap.
TEST_F(MasteryViewTest, AnUnansweredClaimGoesAgainUntilItIsAnswered) {
    BeginWithUnit();
    Complete(Slot(2));
    Open();
    // Only the first call fails, so the retry succeeds without another tap: two calls are sent for
    // the one claim, and no button is left for the second ClaimAll.
    transport.Break("ClaimChallengeFunction", Fault::ServerError, 1);
    EXPECT_EQ(ClaimAll(), 1);
    TestWorld::Run(6);
    EXPECT_TRUE(Slot(2)->isClaimed);
    EXPECT_EQ(transport.Sent("ClaimChallengeFunction").size(), 2U);
    EXPECT_EQ(ClaimAll(), 0);
}

TEST_F(MasteryViewTest, EveryTaskIsDescribedInBothLanguages) {
    BeginWithUnit();
    Open();
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        for (std::size_t first = 0; first < MasteryTask::All.size(); first += 3) {
            for (std::size_t slot = 0; slot < 3; ++slot) {
                // Tasks are shown three to a page. The remainder wraps the last page round to the
                // first tasks, so all three slots are filled even when the number of tasks is not
                // a multiple of three.
                const auto task = MasteryTask::All[(first + slot) % MasteryTask::All.size()];
                *Slot(slot) = *ChallengeMaker(Saved()).CreatePlayerChallenge(
                    *Get<GameConfig>().FindTaskData(fmt::format("{}0", task)));
                // Slot 0 shows no progress, slot 1 half and slot 2 all of it; a target of 5 gives
                // 0, 2 and 5 in whole numbers. The multiplication comes first, since 1 / 2 alone
                // would be 0.
                Slot(slot)->value =
                    Mastery().GetRepititionsCount(*Slot(slot)) * static_cast<int>(slot) / 2;
                Slot(slot)->isClaimed = slot == 2 && first % 2 == 0;
            }
            Press("Mastery/Daily");
            // A brace would be a placeholder left unfilled, and "Mastery/" a term shown as its key
            // because it has no translation.
            EXPECT_FALSE(Sees("{") || Sees("Mastery/")) << first;
            Screenshot(fmt::format("mastery-tasks-{}-{}", language, first / 3));
        }
    }
}

TEST_F(MasteryViewTest, DistancesFollowThePlayersUnitsAndAnUnknownTaskIsBlank) {
    BeginWithUnit();
    *Slot(0) = {.dataId = "DriveXDistance1", .value = 24999};
    *Slot(1) = {.dataId = "Gone7", .value = 77};
    Open();
    // Progress is kept in metres and rounded down for display, so 24999 shows as 24 and the goal
    // does not look reached one metre early.
    EXPECT_TRUE(Sees("Cover 25 km") && Sees("24/25"));
    EXPECT_FALSE(Mastery().IsCompleted(*Slot(1)));
    EXPECT_FALSE(Sees("77"));
    Saved().isMetricUnits = false;
    Slot(0)->value = 25000;
    Press("Mastery/Daily");
    // 25 km is about 15.5 miles. Goal and progress both show 16, so a completed challenge reads as
    // full in either unit.
    EXPECT_TRUE(Sees("Cover 16 mi") && Sees("16/16"));
}

TEST_F(MasteryViewTest, TheTrackFillsUpToTheMilestonesThatAreUnlocked) {
    BeginWithUnit();
    Open();
    Press("Mastery/Rewards");
    // The same page is read again after the tabs have changed, so it has to outlive a switch away
    // from Rewards.
    const auto& page = *FindInScene<MasteryContentRewards>();
    for (const auto& [points, share] : {std::pair{5, 0.05}, {45, 0.15}, {200, 0.5}, {999, 1.0}}) {
        Saved().inventory.SetVirtualCurrency(CurrencyType::CP, points);
        EXPECT_NEAR(page.GetProgress(), share, 1e-9);
    }
    Saved().masterySet.claimedMilestones = {0, 1, 2, 3, 4, 5, 6, 7};
    Localization::SetCurrentLanguage("German");
    Press("Mastery/Daily");
    Press("Mastery/Rewards");
    EXPECT_TRUE(Sees("Hauptpreis"));
    Screenshot("mastery-rewards-end");

    Saved().masterySet.regularMasterySetIndex = 77;
    Press("Mastery/Daily");
    Press("Mastery/Rewards");
    // With the set index at 77 the track must be empty and show no main prize, although eight
    // milestones are still marked as claimed.
    EXPECT_EQ(page.GetProgress(), 0);
    EXPECT_FALSE(Sees("Hauptpreis"));
}

TEST_F(MasteryViewTest, TheRemainingPopupsSayTheirPieceAndClose) {
    BeginWithUnit();
    Settle();
    Get<PopupHelper>().ShowMasteryFinalMilestone();
    Settle();
    Screenshot("mastery-final");
    Press("Common/Continue");
    for (const int level : {0, 4}) {
        Get<PopupHelper>().ShowPopupChallengeReset()->SetComboLevel(level);
        Settle();
        EXPECT_EQ(Sees("no combo level"), level == 0);
        EXPECT_FALSE(Sees("{"));
        Screenshot(fmt::format("mastery-combo-{}", level));
        Press("Common/Continue");
    }
    EXPECT_FALSE(FindInScene<VuskPopup>());
}

TEST_F(MasteryViewTest, WhatWasClaimedLeavesNoBadgeBehind) {
    BeginWithUnit();
    Complete(Slot(0));
    Complete(Slot(2));
    Settle();
    const auto unseen = [this](const std::string& category) {
        return Get<UnlockHintsController>().UnseenItemsCount(UnlockHintMenu::Mastery, category);
    };
    EXPECT_GE(unseen("Daily"), 2);
    Open();
    EXPECT_EQ(ClaimAll(), 2);
    PressBack();
    Settle();
    EXPECT_EQ(unseen("Daily"), 0);
    Restart();
    Settle();
    Open();
    EXPECT_EQ(unseen("Daily"), 0);
    // The daily tab's badge; the weekly rotation and a milestone that the points unlocked keep
    // theirs, since their tabs were not opened.
    int dailyBadges = 0;
    for (const auto* badge : FindAllInScene<WidgetNewMasteryChallenges>()) {
        if (badge->property("category") != "Daily" || badge->property("isMenuButton").toBool() ||
            badge->property("isMilestoneRewards").toBool())
            continue;
        ++dailyBadges;
        EXPECT_EQ(badge->Count(), 0);
    }
    // Shows that the loop above really examined a badge; if the filter had skipped them all, its
    // checks would pass without testing anything.
    EXPECT_EQ(dailyBadges, 1);
    Screenshot("mastery-all-claimed");
}

TEST_F(MasteryViewTest, TheTutorialLeadsToAFirstChallengeAndAFirstReward) {
    PlayTheTutorial("English");
}

TEST_F(MasteryViewTest, TheTutorialLeadsAGermanPlayerToAFirstChallengeAndAFirstReward) {
    PlayTheTutorial("German");
}

}  // namespace
}  // namespace vusk::test
