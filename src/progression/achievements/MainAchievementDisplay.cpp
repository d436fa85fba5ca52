#include "progression/achievements/MainAchievementDisplay.h"

#include "backend/rewards/IRewardsController.h"
#include "core/audio/AudioController.h"
#include "platform/base/Log.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementSaveData.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void MainAchievementDisplay::Awake() {
    buttonCollect->AddOnClickListener(this, &MainAchievementDisplay::CollectReward);
}

void MainAchievementDisplay::LateUpdate() {
    // A popup that opens while the banner is up, such as the reward of the operation that reached
    // the tier, goes first; the banner waits behind it as it waits before it shows.
    isBehindPopup = popupHelper->IsAnyPopupVisible();
    StandAside();
}

void MainAchievementDisplay::SetMapOnScreen(bool value) {
    isMapOnScreen = value;
    StandAside();
}

void MainAchievementDisplay::StandAside() {
    const bool isAside = isBehindPopup || !isMapOnScreen;
    if (std::exchange(isStandingAside, isAside) == isAside) return;
    SetCulled(*this, isAside);
    // The screens that cover the map lie beneath the banner: out of sight it takes no taps.
    setEnabled(!isAside);
}

void MainAchievementDisplay::Show(const Achievement& reached, std::function<void()> onDismiss) {
    rewardIndex.reset();
    Present(reached, achievementController->GetPreviousConfig(reached), std::move(onDismiss));
}

void MainAchievementDisplay::Show(const Achievement& reached,
                                  const PendingAchievementReward& pendingReward,
                                  std::function<void()> onDismiss) {
    rewardIndex = pendingReward.index;
    Present(reached, reached.FindTier(pendingReward.index), std::move(onDismiss));
}

void MainAchievementDisplay::Present(const Achievement& reached, const AchievementRewardsData* tier,
                                     std::function<void()> onDismiss) {
    dismissCallback = std::move(onDismiss);
    rewardConfig = tier;
    if (!tier) {
        Log::Error("Achievement {} has no tier {}.", reached.achievementTask,
                   rewardIndex.value_or(0));
        return Dismiss();
    }
    SetAchievement(reached);
    SetActive(true);
    audioController->Play(Clips::Achievements);
}

void MainAchievementDisplay::CollectReward() {
    if (rewardConfig) rewardsController->CollectAchievementReward(*rewardConfig);
    Dismiss();
}

void MainAchievementDisplay::Dismiss() {
    rewardConfig = nullptr;
    SetActive(false);
    // The callback may show the next achievement, and so set the next callback.
    if (const auto callback = std::exchange(dismissCallback, {})) callback();
}

}  // namespace vusk

#include "moc_MainAchievementDisplay.cpp"
