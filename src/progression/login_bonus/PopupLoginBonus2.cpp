/*
 * Runs the calendar popup: Start gives each tile its day and listens to its clicks, and on a gift
 * day it brings in the large box after a short delay. A click on today's tile or on the button
 * finds the row for the current state, passes it to the collect popup and hides the calendar.
 * LoginBonus2Tools must have set its current state before this popup starts.
 */
#include "progression/login_bonus/PopupLoginBonus2.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "progression/login_bonus/LoginBonus2Display.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void PopupLoginBonus2::Awake() {
    buttonCollect->AddOnClickListener(this, &PopupLoginBonus2::OnButtonCollect);
    if (bonusDisplays.size() != BonusDaysCount)
        Log::Error("The login calendar has {} days instead of {}.", bonusDisplays.size(),
                   BonusDaysCount);
}

void PopupLoginBonus2::Start() {
    for (int day = 0; day < bonusDisplays.size(); ++day) {
        LoginBonus2Display& display = *bonusDisplays.at(day);
        display.SetDayBase0(day);
        display.OnClick.Subscribe(this, &PopupLoginBonus2::BonusDisplayOnClick);
    }
    // Its animation plays on being enabled, so it has to stay off until the delay is over.
    loginGiftboxAnimation->SetActive(false);
    if (IsGiftbox())
        CommonExtensions::InvokeDelayedBySeconds(
            *this, [this] { loginGiftboxAnimation->SetActive(true); }, GiftAnimationDelay);
}

int PopupLoginBonus2::DayBase0() const {
    return loginBonus2Tools->CurrentUserState().loginBonusDayBase0;
}

bool PopupLoginBonus2::IsGiftbox() const {
    return LoginBonus2Tools::IsGiftDay(DayBase0());
}

void PopupLoginBonus2::BonusDisplayOnClick(LoginBonus2Display& display) {
    Log::Info("BonusDisplayOnClick({})", display.DayBase0());
    if (display.IsToday()) OnButtonCollect();
}

void PopupLoginBonus2::OnButtonCollect() {
    CollectReward(gameConfig->FindLoginBonusData(loginBonus2Tools->CurrentUserState()));
    Hide();
}

void PopupLoginBonus2::CollectReward(const LoginBonus2Data& row) {
    // A second click while the calendar hides would otherwise open another collect popup.
    if (isRewardCollected) return Log::Warning("Already clicked to collect");
    if (auto* popup = popupHelper->ShowCollectReward()) {
        popup->SetVisibilityCounter(VisibilityCounter());
        popup->SetBonus2Data(row);
    }
    isRewardCollected = true;
}

}  // namespace vusk

#include "moc_PopupLoginBonus2.cpp"
