#pragma once

#include "progression/achievements/AbstractAchievementDisplay.h"

namespace vusk {

class AudioController;
class IRewardsController;
class PopupHelper;
class VuskButton;
struct PendingAchievementReward;

/// The banner over the map that announces a tier. Only collecting its reward ends it. It stands
/// aside while a popup is open, so that popups and the banner come one after another, and while
/// another screen covers the map.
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
    /// Drawn above the panels that lie over the map, it follows the map screen on and off the
    /// screen itself.
    void SetMapOnScreen(bool value);

private:
    void Awake() override;
    void LateUpdate() override;
    bool ShowPreviousReward() const override { return true; }
    void Present(const Achievement& reached, const AchievementRewardsData* tier,
                 std::function<void()> onDismiss);
    void StandAside();
    void CollectReward();
    void Dismiss();

    Inject<AudioController> audioController;
    Inject<IRewardsController> rewardsController;
    Inject<PopupHelper> popupHelper;
    TEMPLATE_FIELD(VuskButton*, buttonCollect);

    const AchievementRewardsData* rewardConfig = nullptr;
    std::function<void()> dismissCallback;
    bool isBehindPopup = false;
    bool isMapOnScreen = false;
    bool isStandingAside = false;
};

}  // namespace vusk
