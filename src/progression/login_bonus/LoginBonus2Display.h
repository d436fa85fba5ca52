#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class GameController;
class IconWithAmount;
class LoginBonus2Tools;
class VuskButton;
class VuskText;

/// One day of the login calendar: past, today or still to come, with its rewards. A gift day
/// keeps its rewards hidden until it is today.
class LoginBonus2Display : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double GiftClickDelay = 0.35;
    static constexpr int RewardIconsCount = 3;

    int DayBase0() const { return dayBase0; }
    void SetDayBase0(int value);

    bool IsPast() const;
    bool IsToday() const;
    bool IsFuture() const;
    bool IsGiftbox() const;
    bool IsClickEnabled() const;
    /// Plays the gift's opening again.
    void ForceGiftAnimation();

    Event<LoginBonus2Display&> OnClick;

private:
    void Awake() override;
    void Start() override;
    void Refresh();
    void UpdateRewardIcons();
    void UpdateGiftbox();
    void PlayGiftAnimation();
    void Click();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<LoginBonus2Tools> loginBonus2Tools;

    TEMPLATE_FIELD(VuskButton*, button);
    TEMPLATE_FIELD(VuskText*, textDay);
    TEMPLATE_FIELD(QQuickItem*, goRewardIcons);
    TEMPLATE_LIST(IconWithAmount, rewardIcons);
    TEMPLATE_FIELD(QQuickItem*, goGiftbox);
    /// 0 past, 1 today, 2 to come: picks the decoration and fades the past.
    TEMPLATE_STATE(int, kind, 2);
    TEMPLATE_STATE(bool, isGiftDay);
    TEMPLATE_STATE(bool, isFirstGiftDay);

    int dayBase0 = -1;
    bool isDaySet = false;
    bool hasPlayedGiftAnimation = false;
    double timeStarted = 0;
};

/// The big gift box that opens over the calendar on a gift day.
class LoginGiftboxAnimation : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double OpenSeconds = 2.4;

    void OnAnimationFinished();

private:
    void OnEnable() override;

    Inject<GameConfig> gameConfig;
    Inject<LoginBonus2Tools> loginBonus2Tools;

    TEMPLATE_LIST(IconWithAmount, rewardIcons);
    TEMPLATE_FIELD(QQuickItem*, boxTop);
    TEMPLATE_FIELD(QQuickItem*, goRewardIcons);
    TEMPLATE_OPTION(QString, spriteDay5Top, "rewards/gift_day5_top");
    TEMPLATE_OPTION(QString, spriteDay5Bottom, "rewards/gift_day5_bottom");
    TEMPLATE_OPTION(QString, spriteDay10Top, "rewards/gift_day10_top");
    TEMPLATE_OPTION(QString, spriteDay10Bottom, "rewards/gift_day10_bottom");
    /// The box of the day that is today.
    TEMPLATE_STATE(QString, boxTopSprite);
    TEMPLATE_STATE(QString, boxBottomSprite);
};

}  // namespace vusk
