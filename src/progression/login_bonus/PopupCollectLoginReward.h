#pragma once

#include "foundation/config/tables/ProgressionTables.h"
#include "platform/engine/Routine.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class AnimationCanvas;
struct BackendReward;
class CoroutineRunner;
class GameController;
class IMobileAds;
class IRewardsController;
class ITracking;
class LoginBonus2Tools;
class MoneyRewardDisplay;
class PopupInfoScreenController;
class VuskButton;

/// Collects today's login reward, or twice as much after a rewarded ad. It shows the reward
/// collected once the backend has paid it, and leaves it to the calendar to offer the day that is
/// due when the backend refuses the claim.
class PopupCollectLoginReward : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double ButtonCheckInterval = 0.1;
    static constexpr double AnimationDelay = 0.25;

    const LoginBonus2Data& Bonus2Data() const { return bonus2Data; }
    void SetBonus2Data(const LoginBonus2Data& value);
    bool IsRewardCollected() const { return isRewardCollected; }

private:
    void Awake() override;
    void Start() override;
    Routine UpdateButtonState();
    bool HasPreloadedAd() const;
    void OnButtonCollect() { CollectReward(false); }
    void OnButtonDouble();
    void CollectReward(bool isDouble);
    void OnClaimAnswered(const BackendReward& reward, bool isGranted);

    Inject<AnimationCanvas> animationCanvas;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<IRewardsController> rewardsController;
    Inject<ITracking> tracking;
    Inject<LoginBonus2Tools> loginBonus2Tools;
    Inject<PopupInfoScreenController> popupInfoScreenController;
    Inject<IMobileAds> mobileAds;

    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonCollect);
    TEMPLATE_FIELD(VuskButton*, buttonDouble);
    /// False while no ad is ready: the template dims the video icon and shows the loading one.
    TEMPLATE_STATE(bool, isAdReady);

    LoginBonus2Data bonus2Data;
    RoutineHandle buttonStateRoutine;
    bool isRewardCollected = false;
    bool isDoubled = false;
    bool isAnswered = false;
};

}  // namespace vusk
