/*
 * Declares a card that holds an optional reward and the flags that describe its look. Plain fields
 * such as isFront reach the screen through Refresh, while the TEMPLATE_STATE values are published
 * for the template to follow. SetToFront and SetToBack change the face at once; the Animate
 * methods do it with a turn. Clicks leave through OnCardClicked, to which WidgetShellGame
 * subscribes.
 */
#pragma once

#include <QColor>
#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/Costs.h"

namespace vusk {

class AnimationCanvas;
class GameConfig;
class VuskButton;
class VuskImage;
class VuskText;

/// One card of the shell game: a reward on its face, turned over and back.
class ShellGameCard : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    // Seconds for a whole turn, split evenly between the two halves of Flip.
    static constexpr double FlipDuration = 0.25;

    // During a turn this still gives the old face for the first half and the new one from the
    // middle on.
    bool IsFront() const { return isFront; }
    void SetIsFront(bool value);
    // Empty when the card has no reward; WidgetShellGame sets it so for cards beyond the end of
    // its reward list.
    const std::optional<CurrencyWithAmount>& Reward() const { return reward; }
    void SetReward(std::optional<CurrencyWithAmount> value);
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool IsInBackground() const { return isInBackground; }
    void SetIsInBackground(bool value);
    // WidgetShellGame reads this to pass over cards that were already paid, so resetting it makes
    // the card payable again.
    bool IsRewardCollected() const { return isRewardCollected; }
    void SetIsRewardCollected(bool value);
    bool IsShineEnabled() const { return isShineEnabled; }
    void SetIsShineEnabled(bool value) { Publish(isShineEnabled, value); }
    void SetFrameColor(QColor value) { Publish(frameColor, value); }
    void SetBgSprite(const std::string& value) { Publish(bgSprite, QString::fromStdString(value)); }
    bool IsFlipping() const { return isFlipping; }

    void SetToFront() { SetIsFront(true); }
    void SetToBack() { SetIsFront(false); }
    void AnimateToBack();
    void AnimateToFront();
    /// Turns a face-down card to its front.
    void Reveal() { AnimateToFront(); }
    /// Flies the reward from the card to the balance.
    void AnimateReward();
    void Refresh();

    // Passes the clicked card itself, so one handler can serve several cards.
    Event<ShellGameCard&> OnCardClicked;

private:
    void Awake() override;
    Routine Flip(bool toBack);
    void SetFlip(double progress);

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameConfig> gameConfig;

    TEMPLATE_FIELD(VuskButton*, button);
    TEMPLATE_FIELD(QQuickItem*, goFront);
    TEMPLATE_FIELD(QQuickItem*, goBack);
    TEMPLATE_FIELD(VuskImage*, imageReward);
    TEMPLATE_FIELD(VuskText*, textAmount);
    TEMPLATE_FIELD(QQuickItem*, goSelected);
    TEMPLATE_FIELD(QQuickItem*, goCollected);
    TEMPLATE_FIELD(QQuickItem*, rewardAnchor);
    // The template turns the content by these, and tints and dims it.
    TEMPLATE_STATE(qreal, flipAngle);
    // Runs from 1 when the card lies flat to 1.25 when it is edge-on.
    TEMPLATE_STATE(qreal, flipScale, 1);
    TEMPLATE_STATE(QColor, frameColor);
    TEMPLATE_STATE(QString, bgSprite);
    TEMPLATE_STATE(bool, isShineEnabled);
    TEMPLATE_STATE(bool, isInBackground);

    std::optional<CurrencyWithAmount> reward;
    bool isFront = true;
    bool isSelected = false;
    bool isRewardCollected = false;
    bool isFlipping = false;
};

}  // namespace vusk
