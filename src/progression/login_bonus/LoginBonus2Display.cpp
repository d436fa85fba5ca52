/*
 * Draws the tiles of the login calendar and the large gift box that opens over them. A tile
 * compares its own day with the one in LoginBonus2Tools::CurrentUserState, so that state has to be
 * up to date before the tiles get their days. SetDayBase0 and the loading of the save game both
 * lead to Refresh, which fills the icons and publishes what the template shows. Today's gift tile
 * then swaps its box for the rewards, timed to follow the large animation, which plays when
 * enabled and switches itself off.
 */
#include "progression/login_bonus/LoginBonus2Display.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/engine/Time.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "ui/currency/IconWithAmount.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// The popup enables the large box after 0.35 s and its animation lasts 2.4 s, which makes 2.75 s:
// the tile swaps its box just as the large one has faded. Change one of these times and the others
// must follow.
constexpr double GiftAnimationDelay = 2.75;
constexpr double GiftAnimationSeconds = 0.2;
constexpr double HiddenScale = 0.001;
constexpr int Past = 0;
constexpr int Today = 1;
constexpr int Future = 2;

/// Fills the icons with the rewards of that day and pool; `isHidden` hides them all.
void FillRewardIcons(const QList<IconWithAmount*>& icons, const LoginBonus2Tools& tools,
                     const GameConfig& config, int dayBase0, bool isHidden) {
    const LoginBonus2Data row = config.FindLoginBonusData(dayBase0, tools.CurrentUserState());
    // A day with two rewards fills icons 0 and 1 and switches the remaining ones off.
    for (int index = 0; index < icons.size(); ++index) {
        const auto [bonus, isValidIndex] = tools.GetBonus(row, index);
        IconWithAmount& icon = *icons.at(index);
        icon.SetActive(isValidIndex && !isHidden);
        if (!isValidIndex) continue;
        icon.SetSprite(config.currencySprites.FindSprite(bonus.currency));
        icon.SetTextPrefix("x");
        icon.SetAmount(bonus.amount);
    }
}

}  // namespace

void LoginBonus2Display::Awake() {
    button->AddOnClickListener(this, &LoginBonus2Display::Click);
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { Refresh(); });
}

void LoginBonus2Display::Start() {
    timeStarted = Time::Real();
}

void LoginBonus2Display::SetDayBase0(int value) {
    dayBase0 = value;
    isDaySet = true;
    textDay->SetParameterValue("DAY", std::to_string(value + 1));
    Refresh();
}

bool LoginBonus2Display::IsPast() const {
    return gameController->GetSaveGame() &&
           dayBase0 < loginBonus2Tools->CurrentUserState().loginBonusDayBase0;
}

bool LoginBonus2Display::IsToday() const {
    return gameController->GetSaveGame() &&
           dayBase0 == loginBonus2Tools->CurrentUserState().loginBonusDayBase0;
}

// Also true while there is no save game, since both other answers are then false.
bool LoginBonus2Display::IsFuture() const {
    return !IsPast() && !IsToday();
}

bool LoginBonus2Display::IsGiftbox() const {
    return LoginBonus2Tools::IsGiftDay(dayBase0);
}

bool LoginBonus2Display::IsClickEnabled() const {
    // Counts real time from Start; days without a gift take clicks at once.
    return !IsGiftbox() || Time::Real() - timeStarted >= GiftClickDelay;
}

void LoginBonus2Display::Refresh() {
    if (!gameController->GetSaveGame()) return;
    UpdateRewardIcons();
    Publish(kind, IsPast() ? Past : IsToday() ? Today : Future);
    Publish(isGiftDay, IsGiftbox());
    Publish(isFirstGiftDay, dayBase0 == LoginBonus2Tools::FirstGiftDay);
    textDay->SetActive(!IsPast());
    UpdateGiftbox();
}

void LoginBonus2Display::UpdateRewardIcons() {
    // With today at 3, day 4 keeps its icons hidden; once today is 4 they show.
    FillRewardIcons(rewardIcons, *loginBonus2Tools, *gameConfig, dayBase0,
                    IsGiftbox() && IsFuture());
}

void LoginBonus2Display::UpdateGiftbox() {
    if (!isDaySet || !gameController->GetSaveGame()) return;
    goGiftbox->setVisible(IsGiftbox() && !IsPast());
    // The flag lets later refreshes pass without starting the animation again.
    if (IsGiftbox() && IsToday() && !hasPlayedGiftAnimation) PlayGiftAnimation();
}

void LoginBonus2Display::ForceGiftAnimation() {
    hasPlayedGiftAnimation = false;
    UpdateGiftbox();
}

void LoginBonus2Display::PlayGiftAnimation() {
    hasPlayedGiftAnimation = true;
    // Sets the opening picture at once, because both tweens below begin with a wait.
    goGiftbox->setScale(1);
    goRewardIcons->setScale(HiddenScale);
    Tween::Wait(GiftAnimationDelay)
        .Then(Tween::To(1, HiddenScale, GiftAnimationSeconds,
                        [this](double scale) { goGiftbox->setScale(scale); })
                  .Eased(Ease::InBack))
        .Play(this);
    Tween::Wait(GiftAnimationDelay)
        .Then(Tween::To(HiddenScale, 1, GiftAnimationSeconds,
                        [this](double scale) { goRewardIcons->setScale(scale); })
                  .Eased(Ease::InBack))
        .Play(this);
}

void LoginBonus2Display::Click() {
    if (IsClickEnabled()) OnClick(*this);
}

void LoginGiftboxAnimation::OnEnable() {
    const int today = loginBonus2Tools->CurrentUserState().loginBonusDayBase0;
    FillRewardIcons(rewardIcons, *loginBonus2Tools, *gameConfig, today, false);
    const bool isFirstGift = today == LoginBonus2Tools::FirstGiftDay;
    Publish(boxTopSprite, isFirstGift ? spriteDay5Top : spriteDay10Top);
    Publish(boxBottomSprite, isFirstGift ? spriteDay5Bottom : spriteDay10Bottom);

    // The lid flies off, then the rewards rise out of the box.
    boxTop->setY(0);
    boxTop->setRotation(0);
    goRewardIcons->setScale(HiddenScale);
    // The previous run faded to 0, so without this a second run would stay invisible.
    setOpacity(1);
    // The steps of 0.6, 0.5, 0.4, 0.6 and 0.3 s add up to the 2.4 s of OpenSeconds.
    Tween::Wait(0.6)
        .Then(Tween::To(0, 1, 0.5,
                        [this](double p) {
                            boxTop->setY(-440 * p);
                            boxTop->setRotation(-25 * p);
                        })
                  .Eased(Ease::OutBack))
        .Then(
            Tween::To(HiddenScale, 1, 0.4, [this](double scale) { goRewardIcons->setScale(scale); })
                .Eased(Ease::OutBack))
        .Then(Tween::Wait(0.6))
        .Then(Tween::To(1, 0, 0.3, [this](double alpha) { setOpacity(alpha); }))
        .OnComplete([this] { OnAnimationFinished(); })
        .Play(this);
}

void LoginGiftboxAnimation::OnAnimationFinished() {
    SetActive(false);
}

}  // namespace vusk

#include "moc_LoginBonus2Display.cpp"
