/*
 * Declares the calendar popup, which reads the current day from LoginBonus2Tools and hands that
 * day's row to the collect popup, once only.
 */
#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameConfig;
class LoginBonus2Display;
class LoginBonus2Tools;
class LoginGiftboxAnimation;
class PopupHelper;
class VuskButton;
struct LoginBonus2Data;

/// The ten-day login calendar. Today's tile collects, through the collect popup.
class PopupLoginBonus2 : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    // The template has to supply as many tiles; Awake logs an error for another number.
    static constexpr int BonusDaysCount = 10;
    // In seconds, from Start until the large gift box is enabled.
    static constexpr double GiftAnimationDelay = 0.35;

    Q_INVOKABLE void OnButtonCollect();
    int DayBase0() const;
    bool IsGiftbox() const;
    bool IsRewardCollected() const { return isRewardCollected; }

private:
    void Awake() override;
    void Start() override;
    void BonusDisplayOnClick(LoginBonus2Display& display);
    void CollectReward(const LoginBonus2Data& row);

    Inject<GameConfig> gameConfig;
    Inject<LoginBonus2Tools> loginBonus2Tools;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_LIST(LoginBonus2Display, bonusDisplays);
    TEMPLATE_FIELD(LoginGiftboxAnimation*, loginGiftboxAnimation);
    TEMPLATE_FIELD(VuskButton*, buttonCollect);
    bool isRewardCollected = false;
};

}  // namespace vusk
