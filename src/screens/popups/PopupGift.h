#pragma once

#include "state/economy/Costs.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class AnimationCanvas;
class GameConfig;
class GiftController;
class IRewardsController;
class RateAppControllerSimple;
class SceneGift;
class VuskButton;
class VuskImage;
class VuskText;

/// Opens a gift: it names the place and shows a reward that is rolled there and then. Collected or
/// not, the gift is gone when it closes.
class PopupGift : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(SceneGift& gift);
    const std::optional<CurrencyWithAmount>& Reward() const { return reward; }
    void SetReward(std::optional<CurrencyWithAmount> value);

private:
    void Awake() override;
    void OnHideAnimationStarted() override;
    void OnHideFinished() override;
    void UpdateTexts();
    void Collect();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameConfig> gameConfig;
    Inject<GiftController> giftController;
    Inject<IRewardsController> rewardsController;
    Inject<RateAppControllerSimple> rateAppControllerSimple;

    TEMPLATE_OPTION(VuskText*, headerText);
    TEMPLATE_OPTION(VuskText*, infoText);
    TEMPLATE_FIELD(VuskImage*, imageRewardType);
    TEMPLATE_FIELD(VuskText*, textRewardAmount);
    TEMPLATE_FIELD(VuskButton*, buttonCollectReward);

    Handle<SceneGift> sceneGift;
    std::optional<CurrencyWithAmount> reward;
};

}  // namespace vusk
