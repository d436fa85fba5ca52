/*
 * Draws one milestone of the reward track and passes a tap on its claim button on to the listeners
 * of OnClaimReward, without claiming anything itself. UpdateUI reads the whole state anew from
 * MasteryController. It runs when the display is enabled, when the CP balance changes and after a
 * milestone claim, so no state of the milestone has to be kept here besides its index.
 */
#include "progression/mastery/MasteryMilestoneDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/tables/MasteryMilestonesData.h"
#include "progression/mastery/MasteryController.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double LockedAlpha = 0.5;

}  // namespace

int MasteryMilestoneDisplay::Index() const {
    // Worked out on each call, because the count follows the active set: 10 milestones give index
    // 9. Without milestone data the count is 1, which gives 0.
    return isFinal ? masteryController->MilestonesCount() - 1 : index;
}

void MasteryMilestoneDisplay::Awake() {
    buttonClaim->AddOnClickListener(this, &MasteryMilestoneDisplay::OnButtonClaim);
}

void MasteryMilestoneDisplay::OnEnable() {
    textDebug->SetActive(masteryController->isDebugUIEnabled);
    UpdateUI();
}

void MasteryMilestoneDisplay::Start() {
    gameController->OnCurrencyChanged.Subscribe(this, [this](CurrencyType currency) {
        if (currency == CurrencyType::CP) UpdateUI();
    });
    // Fires whichever milestone was claimed, so each display redraws, not just the one tapped.
    masteryController->OnAfterClaimMilestone.Subscribe(this, &MasteryMilestoneDisplay::UpdateUI);
}

void MasteryMilestoneDisplay::UpdateUI() {
    const MasteryMilestonesData* milestones = masteryController->GetMilestonesData();
    // Without data the widgets keep what they last showed.
    if (!milestones) return;
    const int milestone = Index();
    const bool isUnlocked = masteryController->IsMilestoneUnlocked(milestone);
    const bool isClaimed = masteryController->IsMilestoneClaimed(milestone);
    const std::int64_t requiredCP = masteryController->GetRequiredCP(milestone);
    textDebug->SetText(fmt::format("{}\nUnlocked: {}\nIsClaimed: {}\nCP:{}", milestone, isUnlocked,
                                   isClaimed, requiredCP));
    buttonClaim->SetActive(isUnlocked && !isClaimed);
    goIsUnlocked->setVisible(isUnlocked);
    goIsClaimed->setVisible(isClaimed);
    textRequiredCP->SetText(std::to_string(requiredCP));

    rewardDisplay->SetAllRewards(milestones->GetRewards(milestone));
    rewardDisplay->SetAvatarRewardCount(milestones->GetAvatarRewardsCount(milestone));
    rewardDisplay->SetPlayerTitleRewardCount(milestones->GetPlayerTitleRewardsCount(milestone));
    rewardDisplay->SetAvatarRewards(milestones->GetAvatarRewards(milestone));
    // An avatar piece or title alone is enough to show the display, even when the list of other
    // rewards is empty.
    rewardDisplay->SetActive(!rewardDisplay->AllRewards().empty() ||
                             milestones->HasAvatarOrTitleReward(milestone));
    rewardDisplay->setOpacity(isUnlocked ? 1 : LockedAlpha);
}

void MasteryMilestoneDisplay::OnButtonClaim() {
    // Listeners hear of the tap before the animation starts.
    OnClaimReward(Index());
    animationCanvas->AnimateReward(rewardDisplay->AllRewards(),
                                   animationCanvas->GetAnchoredPosition(*rewardDisplay));
}

}  // namespace vusk

#include "moc_MasteryMilestoneDisplay.cpp"
