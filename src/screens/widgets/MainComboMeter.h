#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class ComboController;
class CoroutineRunner;
class FillBar;
class GameConfig;
class GameController;
class PopupHelper;
class VuskButton;
class VuskImage;
class VuskText;

/// The marks that divide the combo meter's bar into points.
class ComboMeterXPSeparator : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsSegmentsVisible(bool value) { go7SegmentSeparations->setVisible(value); }

private:
    void Awake() override;

    TEMPLATE_OPTION(QQuickItem*, go5SegmentSeparations);
    TEMPLATE_FIELD(QQuickItem*, go7SegmentSeparations);
};

/// One point of a bar that is drawn in segments.
class MainComboMeterSegment : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

private:
    TEMPLATE_FIELD(QQuickItem*, goIsOn);
    bool isOn = false;
};

/// One level's column of the combo help. The player's avatar stands on the current one.
class ComboHelpBonusColumn : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsCurrent() const { return isCurrent; }
    void SetIsCurrent(bool value);

private:
    TEMPLATE_FIELD(QQuickItem*, avatarDisplay);
    TEMPLATE_FIELD(VuskText*, textNumber);
    TEMPLATE_FIELD(QColor, colorNumberCurrent);
    TEMPLATE_FIELD(QColor, colorNumberDefault);
    bool isCurrent = false;
};

/// The map screen's combo meter: the level, its points, its bonus and the time until it is reset.
/// It also announces each level-up.
class MainComboMeter : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsVisible(bool value) { goContent->setVisible(value); }

private:
    void Awake() override;
    void FixedUpdate() override;
    void UpdateUI();
    void AnimateLoss(double from, double to);

    Inject<ComboController> comboController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;

    TEMPLATE_FIELD(VuskButton*, buttonInfo);
    TEMPLATE_FIELD(VuskText*, textDuration);
    TEMPLATE_FIELD(VuskText*, textComboLevelParams);
    TEMPLATE_FIELD(VuskImage*, imageBonus);
    TEMPLATE_FIELD(QQuickItem*, goContent);
    TEMPLATE_FIELD(QQuickItem*, goFirstLevelBonus);
    TEMPLATE_FIELD(FillBar*, xpBar);
    TEMPLATE_FIELD(FillBar*, xpBarDecrease);
    TEMPLATE_FIELD(ComboMeterXPSeparator*, comboMeterXPSeparator);

    TweenHandle loss;
    double previousXpBarValue = 0;
    int previousLevel = 0;
    bool isGameLoaded = false;
};

}  // namespace vusk
