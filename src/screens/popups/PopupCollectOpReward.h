#pragma once

#include "state/economy/CurrencyType.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameConfig;
class GameController;
class InterstitialsController2;
class MoneyRewardDisplay;
class SceneOperation;
class VuskButton;
class VuskImage;
class VuskText;

/// Shows what a finished operation pays and collects it, after an ad if one is due. Meanwhile the
/// save game marks the operation, so that the next start can finish an interrupted collection. One
/// instance serves all operations.
class PopupCollectOpReward : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSceneOperation(SceneOperation* value);
    /// Collects by itself, a moment after it has become the visible popup.
    void AutoCollectWithoutInterstitial();

private:
    void Awake() override;
    void OnEnable() override;
    void OnHideFinished() override;

    void UpdateUI();
    void UpdateUIRewards();
    CurrencyAmounts GetTotalRewards() const;
    std::int64_t GetPrioBonusCoins() const;

    void OnButtonCollect();
    Routine CollectAfterInterstitial();
    Routine CollectOnceVisible();
    void CollectReward();
    void SetAutoCollectFlag(bool value);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<InterstitialsController2> interstitialsController;

    TEMPLATE_FIELD(VuskText*, textOpDescription);
    TEMPLATE_FIELD(VuskImage*, imageOpType);
    /// The total, and its two parts.
    TEMPLATE_FIELD(MoneyRewardDisplay*, moneyRewardDisplay);
    TEMPLATE_FIELD(MoneyRewardDisplay*, displayReward);
    TEMPLATE_FIELD(MoneyRewardDisplay*, displayBonus);
    TEMPLATE_FIELD(QQuickItem*, goBonusList);
    TEMPLATE_FIELD(VuskButton*, buttonCollect);

    Handle<SceneOperation> sceneOperation;
};

}  // namespace vusk
