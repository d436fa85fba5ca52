/*
 * Keeps the combo meter in step with the combo controller. Awake subscribes to its events, and
 * UpdateUI redraws level, points and bonus when one of them fires. FixedUpdate writes the time
 * left and compares the bar with its last value to notice lost points, which AnimateLoss shows on
 * a second bar. Both wait for isGameLoaded, set once the save game and scenes are there. Level-ups
 * are announced by a routine that waits for other popups to close.
 */
#include "screens/widgets/MainComboMeter.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/toolkit/Colors.h"
#include "progression/combo/PopupComboLevelUp.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/ComboController.h"

namespace vusk {

namespace {

constexpr double LossSeconds = 1;

Routine AnnounceLevelUp(int completedLevel) {
    const Inject<PopupHelper> popupHelper;
    // A popup opened later in the frame of the level-up would be missed by an immediate check, so
    // the first look comes one frame on.
    co_await Frames{1};
    while (popupHelper->IsAnyPopupVisible()) co_await Frames{1};
    if (PopupComboLevelUp* popup = popupHelper->ShowComboLevelUp()) popup->SetLevel(completedLevel);
}

}  // namespace

void ComboMeterXPSeparator::Awake() {
    if (go5SegmentSeparations) go5SegmentSeparations->setVisible(false);
}

void MainComboMeterSegment::SetIsOn(bool value) {
    isOn = value;
    goIsOn->setVisible(value);
}

void ComboHelpBonusColumn::SetIsCurrent(bool value) {
    isCurrent = value;
    textNumber->SetColor(FromQt(value ? colorNumberCurrent : colorNumberDefault));
    avatarDisplay->setVisible(value);
}

void MainComboMeter::Awake() {
    ComboController& combo = *comboController;
    combo.OnLevelChanged.Subscribe(this, &MainComboMeter::UpdateUI);
    combo.OnXPChanged.Subscribe(this, &MainComboMeter::UpdateUI);
    combo.OnExpirationChanged.Subscribe(this, &MainComboMeter::UpdateUI);
    combo.OnLevelUp.Subscribe(this, [this] {
        // The controller already counts the new level here: on reaching level 4, level 3 is
        // announced. The number is taken now, so a further level-up during the wait does not
        // change it.
        coroutineRunner->StartRoutine(AnnounceLevelUp(comboController->ComboLevel() - 1));
    });
    combo.OnDisplayVisibilityChanged.Subscribe(
        this, [this] { SetIsVisible(comboController->IsDisplayVisible()); });
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] {
        // Set before the redraw, as UpdateUI returns at once without it.
        isGameLoaded = true;
        UpdateUI();
    });
    buttonInfo->AddOnClickListener(this, [] { Inject<PopupHelper>()->ShowCombometerHelp(); });
    xpBarDecrease->SetActive(false);
}

void MainComboMeter::UpdateUI() {
    if (!isGameLoaded) return;
    const ComboController& combo = *comboController;
    const int maxLevel = combo.MaxComboLevel();
    // A level above the maximum is shown as the maximum: 6 with a maximum of 5 reads 5.
    textComboLevelParams->SetParameterValue("COMBO_LEVEL",
                                            std::to_string(std::min(combo.ComboLevel(), maxLevel)));
    textComboLevelParams->SetParameterValue("COMBO_LEVEL_MAX", std::to_string(maxLevel));
    xpBar->SetAmount(static_cast<double>(combo.ComboXP()) / combo.MaxComboXP());

    const bool hasBonus = !combo.IsFirstComboLevel();
    goFirstLevelBonus->setVisible(!hasBonus);
    imageBonus->SetActive(hasBonus);
    // The sprite is looked up only past the first level, which shows its own element instead.
    if (hasBonus) imageBonus->SetSprite(gameConfig->FindCurrentActiveComboBonusSprite());
    comboMeterXPSeparator->SetIsSegmentsVisible(!combo.IsMaxLevel());
}

void MainComboMeter::FixedUpdate() {
    if (!isGameLoaded) return;
    if (comboController->IsExpirationDateSet())
        textDuration->SetText(
            VuskExtensions::ToComboTimeUtcLeftString(comboController->ExpirationDate()));

    // A level-up empties the bar too, but that is no loss.
    const int level = comboController->ComboLevel();
    // A fall from 0.8 to 0.3 on the same level, or together with a drop in level, is a loss. A
    // fall from 0.8 to 0 while the level goes from 2 to 3 is not. The previous value starts at 0,
    // so the first pass after loading cannot count as one.
    if (xpBar->Amount() < previousXpBarValue && level <= previousLevel)
        AnimateLoss(previousXpBarValue, xpBar->Amount());
    previousXpBarValue = xpBar->Amount();
    previousLevel = level;
}

void MainComboMeter::AnimateLoss(double from, double to) {
    xpBarDecrease->SetActive(true);
    xpBarDecrease->SetAmount(from);
    // Only one tween may drive the bar; an older one still running would go on writing its own
    // amounts and hide the bar when it ends.
    loss.Kill();
    loss = Tween::To(from, to, LossSeconds,
                     [this](double amount) { xpBarDecrease->SetAmount(amount); })
               .Eased(Ease::Linear)
               .OnComplete([this] { xpBarDecrease->SetActive(false); })
               .Play(this);
}

}  // namespace vusk

#include "moc_MainComboMeter.cpp"
