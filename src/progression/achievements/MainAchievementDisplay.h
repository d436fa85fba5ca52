#pragma once

#include "progression/achievements/AbstractAchievementDisplay.h"

namespace vusk {

class AudioController;
class IRewardsController;
class VuskButton;
struct PendingAchievementReward;

/// The banner over the map that announces a tier. Only collecting its reward ends it.
class MainAchievementDisplay : public AbstractAchievementDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The last tier that the counter has reached.
    void Show(const Achievement& reached, std::function<void()> onDismiss);
    /// A tier that the ladder lacks is dismissed at once, without a reward.
    void Show(const Achievement& reached, const PendingAchievementReward& pendingReward,
              std::function<void()> onDismiss);
    bool IsShowing() const { return IsActive(); }

private:
    void Awake() override;
    bool ShowPreviousReward() const override { return true; }
    void Present(const Achievement& reached, const AchievementRewardsData* tier,
                 std::function<void()> onDismiss);
    void CollectReward();
    void Dismiss();

    Inject<AudioController> audioController;
    Inject<IRewardsController> rewardsController;
    TEMPLATE_FIELD(VuskButton*, buttonCollect);

    const AchievementRewardsData* rewardConfig = nullptr;
    std::function<void()> dismissCallback;
};

}  // namespace vusk
