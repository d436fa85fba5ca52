/*
 * Declares a view whose controls come from its template and whose controllers are injected. What
 * it keeps itself is two flags about running work; everything else on display is read afresh from
 * the controllers and the tab menu.
 */
#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

class AnimationCanvas;
class GameController;
class IMasteryService;
class MasteryController;
class TabMenu;
class TimeLeftBlink;
class UnlockHintsController;
class VuskButton;
class VuskText;

/// The mastery screen: the player's level and vault, over the pages of the daily challenges, the
/// weekly ones and the reward track.
class MasteryView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    // The values are the tab menu's indices, and the titles are looked up by the same number.
    // Reordering the tabs means changing the menu, the titles and this list together.
    enum Tab { DailyTab, WeeklyTab, RewardsTab };

private:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void FixedUpdate() override;

    void UpdateUI();
    // Puts the update off by a frame, and does so only while the view is active.
    void UpdateUINextFrame();
    void SetIsLoadingRotation(bool value);
    void OnTabOpened(int index, bool fromUserTap);
    void MarkHintsAsSeen(int tabIndex);
    void OnButtonClaimVault();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameController> gameController;
    Inject<IMasteryService> masteryService;
    Inject<MasteryController> masteryController;
    Inject<UnlockHintsController> unlockHintsController;
    TEMPLATE_FIELD(TabMenu*, tabMenu);
    TEMPLATE_FIELD(VuskText*, textCategory);
    /// A term for each tab.
    TEMPLATE_FIELD(QStringList, categoryTitles);
    TEMPLATE_FIELD(VuskText*, textMasteryLevel);
    TEMPLATE_FIELD(VuskText*, textRotationTimeLeft);
    TEMPLATE_FIELD(TimeLeftBlink*, blink);
    TEMPLATE_FIELD(VuskButton*, buttonClaimVault);
    TEMPLATE_FIELD(VuskText*, textVaultValue);
    TEMPLATE_FIELD(QQuickItem*, goMoneyAndTicketsDisplay);
    TEMPLATE_FIELD(QQuickItem*, goMasteryPointsAndCPDisplay);

    // Either flag is enough to block the vault button outside the tutorial; this one hides the
    // countdown too.
    bool isLoadingRotation = false;
    bool isClaimingVault = false;
};

}  // namespace vusk
