/*
 * Draws the reward track and accompanies the claim of a milestone. Displays are built on demand
 * and reused, with a separate one for the last milestone. UpdateUI publishes the milestone count,
 * hides the displays and leaves their placing and the scrolling to a delayed PlaceDisplays. A
 * claim runs from a display through OnClaimReward to the controller, whose before and after events
 * switch the loading state, raise the reward popups and, if the mastery level has changed, the
 * level popup.
 */
#include "progression/mastery/MasteryContentRewards.h"

#include "core/hub/GameController.h"
#include "foundation/config/tables/MasteryMilestonesData.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryMilestoneDisplay.h"
#include "progression/mastery/MasteryPopups.h"
#include "progression/mastery/PlayerMasterySet.h"
#include "tutorial/TutorialTasks.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VUSKScrollRect.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedByFrames;
using enum MasteryTutorial2Task;

constexpr int PreloadedMilestoneDisplays = 5;
constexpr double SecondsUntilTutorialGivesUp = 3;

// Also false while the tutorial has no controller instance.
bool IsTutorialRunning() {
    const auto* tutorial = MasteryTutorial2Controller::Instance();
    return tutorial && tutorial->IsTutorialRunning();
}

}  // namespace

void MasteryContentRewards::OnTabMenuAwake() {
    goLoading->setVisible(false);
    // Has to exist before the first GetDisplay, which stacks each new display in front of it.
    finalDisplay = CreateDisplay(*finalMilestoneTemplate);
    // Asking for index 4 builds the displays 0 to 4; later ones are built when a longer set needs
    // them.
    GetDisplay(PreloadedMilestoneDisplays - 1);

    MasteryController& mastery = *masteryController;
    mastery.OnBeforeClaimMilestone.Subscribe(this, &MasteryContentRewards::OnBeforeClaimMilestone);
    mastery.OnAfterClaimMilestone.Subscribe(this, &MasteryContentRewards::OnAfterClaimMilestone);
    mastery.OnBeforeCheckNextUnlockedSet.Subscribe(this, [this] { SetIsLoading(true); });
    mastery.OnAfterCheckNextUnlockedSet.Subscribe(this, [this] { SetIsLoading(false); });
    // The vault can be emptied while this page is open.
    gameController->OnCurrencyChanged.Subscribe(this, [this](CurrencyType currency) {
        if (currency == CurrencyType::CP) UpdateUI();
    });
}

MasteryMilestoneDisplay* MasteryContentRewards::CreateDisplay(QQmlComponent& component) {
    auto* display = Stage::Create<MasteryMilestoneDisplay>(component, *layoutGroup);
    if (!display) Log::Fatal("A milestone's template is broken");
    display->SetActive(false);
    display->OnClaimReward.Subscribe(this, &MasteryContentRewards::OnClaimReward);
    return display;
}

// Grows the list up to the index, which must not be negative: with five displays, index 6 builds
// numbers 5 and 6. Displays handed out earlier stay valid, as the list holds only pointers.
MasteryMilestoneDisplay* MasteryContentRewards::GetDisplay(int index) {
    while (std::ssize(displays) <= index) {
        MasteryMilestoneDisplay* display = CreateDisplay(*milestoneTemplate);
        display->SetIndex(static_cast<int>(displays.size()));
        display->stackBefore(finalDisplay);
        displays.push_back(display);
    }
    return displays[static_cast<std::size_t>(index)];
}

void MasteryContentRewards::OnEnter() {
    if (!IsActive()) return;
    UpdateUI();
    textDebugCP->SetActive(masteryController->isDebugUIEnabled);
    TutorialTasks::Complete(_1_InfoUnlockMasteryRewards);
    if (IsTutorialRunning()) SkipImpossibleTutorialStep();
}

void MasteryContentRewards::SkipImpossibleTutorialStep() {
    // If the tutorial challenge pays 50 points and the first milestone needs 60, the player could
    // not finish the step. Without milestone data the requirement is the largest number, which
    // skips the step as well.
    if (masteryController->FindTutorialTaskCP() < masteryController->GetRequiredCP(0)) {
        Log::Warning("More CP required than granted via tutorial-task. Skipping tutorial-step.");
        InvokeDelayedByFrames(*this, [] { TutorialTasks::Complete(_1_ClaimFirstMasteryReward); });
    }
    const auto skipWithoutClaimables = [this] {
        const int count = masteryController->GetClaimableMilestonesCount();
        Log::Info("claimablesCount: {}", count);
        // The tutorial is asked about again, since it may have ended during the wait.
        if (count == 0 && IsTutorialRunning()) TutorialTasks::Complete(_1_ClaimFirstMasteryReward);
    };
    CommonExtensions::InvokeDelayedBySeconds(*this, skipWithoutClaimables,
                                             SecondsUntilTutorialGivesUp);
}

double MasteryContentRewards::GetProgress() const {
    const MasteryController& mastery = *masteryController;
    const auto last = static_cast<double>(mastery.GetCurrentSetFinalMilestonePoints());
    // Guards the division below. A positive value also proves that a save game is loaded, so the
    // mastery set is not null from here on.
    if (last <= 0) return 0;
    const auto points = static_cast<double>(mastery.ChallengePoints());

    // The first set begins with two cheap milestones, each of which still gets its full stretch.
    if (mastery.GetPlayerMasterySet()->ActiveMasterySetIndex() == 0) {
        // With five milestones, the first at 10 points and the second at 30, 5 points fill half of
        // the first fifth, 0.1, and 20 points give (1 + 0.5) / 5 = 0.3. Past the second milestone
        // the plain share of the final points applies.
        const double count = mastery.MilestonesCount();
        const auto first = static_cast<double>(mastery.GetRequiredCP(0));
        const auto second = static_cast<double>(mastery.GetRequiredCP(1));
        if (points <= first) return Math::InverseLerp(0.0, first, points) / count;
        if (points <= second)
            return Math::Clamp01((1 + Math::InverseLerp(first, second, points)) / count);
    }
    return Math::Clamp01(points / last);
}

void MasteryContentRewards::SetIsLoading(bool value) {
    isLoading = value;
    UpdateUI();
}

void MasteryContentRewards::UpdateUI() {
    goLoading->setVisible(isLoading);
    // A hidden page is drawn when it is entered.
    if (!IsActive() || !masteryController->GetPlayerMasterySet()) return;
    const std::int64_t finalPoints = masteryController->GetCurrentSetFinalMilestonePoints();
    Log::Info("finalMilestoneChallengePoints: {}", finalPoints);
    if (finalPoints <= 0) Log::Error("The active mastery set has no milestone that needs points");

    Publish(milestonesCount, masteryController->MilestonesCount());
    imageProgress->SetAmount(GetProgress());
    textDebugCP->SetText(std::to_string(masteryController->ChallengePoints()));
    // All are hidden first, because PlaceDisplays only switches on what the set needs; after a
    // change from seven milestones to five, the surplus stays hidden.
    for (MasteryMilestoneDisplay* display : displays) display->SetActive(false);
    finalDisplay->SetActive(false);
    // Placing reads positions and heights, which may not have settled yet after the changes made
    // in this call.
    InvokeDelayedByFrames(*this, [this] { PlaceDisplays(); });
}

void MasteryContentRewards::PlaceDisplays() {
    PlaceOnTrack(*progressTip, GetProgress());
    // The data is asked for as well, because the controller reports a count of 1 when there is
    // none, and that must not put a display on the track.
    const int count = masteryController->GetMilestonesData() ? milestonesCount : 0;
    const QQuickItem* firstClaimable = nullptr;
    const QQuickItem* lastUnlocked = nullptr;
    for (int index = 0; index < count; ++index) {
        // The last milestone takes the final display, so a set of five uses only the indices 0 to
        // 3 of the list.
        MasteryMilestoneDisplay* display = index == count - 1 ? finalDisplay : GetDisplay(index);
        display->SetActive(true);
        // Even steps whatever the points: of five milestones, index 0 stands at 0.2 and index 4 at
        // 1, the end of the track.
        PlaceOnTrack(*display, (index + 1.0) / count);
        if (!masteryController->IsMilestoneUnlocked(index)) continue;
        lastUnlocked = display;
        if (!firstClaimable && !masteryController->IsMilestoneClaimed(index))
            firstClaimable = display;
    }
    // The first reward still to be claimed is preferred, then the furthest unlocked milestone.
    // With neither, the view goes to 1, which is the top of the content by the reckoning in
    // CentreOn.
    if (lastUnlocked) CentreOn(firstClaimable ? *firstClaimable : *lastUnlocked);
    else ScrollTo(1);
}

void MasteryContentRewards::PlaceOnTrack(QQuickItem& item, double share) const {
    // Half the height is taken off because y is the item's upper edge and its middle belongs on
    // the point.
    item.setY(Math::Lerp(progressStart->y(), progressEnd->y(), share) - item.height() / 2);
}

void MasteryContentRewards::CentreOn(const QQuickItem& item) {
    const QQuickItem& content = scrollRect->Content();
    const double top =
        item.mapToItem(&content, {0, item.height() / 2}).y() - scrollRect->height() / 2;
    // Scrolling counts from 1 at the top down to 0. With content 1000 high, a view of 400 and an
    // item centred at 700, top is 500 of 600 possible, so the position is about 0.17.
    ScrollTo(1 -
             Math::InverseLerp(0.0, std::max(0.0, content.height() - scrollRect->height()), top));
}

void MasteryContentRewards::OnClaimReward(int index) {
    Log::Info("OnClaimReward. index: {}", index);
    TutorialTasks::Complete(_1_ClaimFirstMasteryReward);
    masteryController->ClaimMilestone(index);
}

void MasteryContentRewards::OnBeforeClaimMilestone(int index) {
    SetIsLoading(true);
    if (const MasteryMilestonesData* milestones = masteryController->GetMilestonesData()) {
        // The popups are raised before the claim is sent, so they do not depend on its answer.
        for (const std::string& itemId : milestones->GetAvatarRewards(index))
            if (auto* popup = popupHelper->ShowMasteryRewardUnlocked())
                popup->SetAvatarItemId(itemId);
        for (const int title : milestones->GetPlayerTitleRewards(index))
            if (auto* popup = popupHelper->ShowMasteryRewardUnlocked())
                popup->SetPlayerTitleIndex(title);
    }
    // Noted before the claim goes out, as the level to compare with in OnAfterClaimMilestone.
    playerLevelBeforeClaim = masteryController->MasteryLevel();
}

void MasteryContentRewards::OnAfterClaimMilestone() {
    SetIsLoading(false);
    const std::int64_t level = masteryController->MasteryLevel();
    if (level == playerLevelBeforeClaim) return;
    // Levels are shown one higher than they are stored: a stored 3 appears as 4.
    if (auto* popup = popupHelper->ShowMasteryLevelUp()) popup->SetNewDisplayLevel(level + 1);
    highscoreController->RankPlayer();
}

}  // namespace vusk

#include "moc_MasteryContentRewards.cpp"
