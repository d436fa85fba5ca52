/*
 * Chooses between two offers, paying in emeralds or going to the shop, and reports the answer
 * through one of three callbacks. The setters for amount and costs redraw at once, and FindState
 * picks the offer. An accepted press ends in Answer, which calls back and hides, except that a
 * purchase the balance does not cover switches to the shop offer.
 */
#include "screens/popups/PopupPayWithEmeralds.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupPayWithEmeralds::Awake() {
    buttonBuy->AddOnClickListener(this, &PopupPayWithEmeralds::OnButtonBuy);
    buttonGoToShop->AddOnClickListener(this, &PopupPayWithEmeralds::OnButtonGoToShop);
    // The member is read at the press, so SetCallback may come after Awake.
    buttonCancel->AddOnClickListener(this, [this] { Answer(callbackCancel); });
}

void PopupPayWithEmeralds::SetAmount(std::int64_t value) {
    amount = value;
    UpdateUI();
}

void PopupPayWithEmeralds::SetUnaffordableCosts(Costs value) {
    unaffordableCosts = std::move(value);
    UpdateUI();
}

void PopupPayWithEmeralds::SetCallback(std::function<void()> buy, std::function<void()> goToShop,
                                       std::function<void()> cancel) {
    callbackBuy = std::move(buy);
    callbackGoToShop = std::move(goToShop);
    callbackCancel = std::move(cancel);
}

PopupPayWithEmeralds::PaymentState PopupPayWithEmeralds::FindState() {
    // Given costs outrank the balance: the shop is offered only if emeralds are the sole entry.
    // Coins alone, or coins and emeralds together, still offer payment. Without costs the balance
    // decides, so an amount of 50 against 30 emeralds leads to the shop.
    const bool lacksEmeralds = unaffordableCosts
                                   ? unaffordableCosts->Values().size() == 1 &&
                                         unaffordableCosts->Has(CurrencyType::EMeralds)
                                   : !gameController->CanAfford(CurrencyType::EMeralds, amount);
    return lacksEmeralds ? PaymentState::GoToShop : PaymentState::PayWithEmeralds;
}

void PopupPayWithEmeralds::UpdateUI() {
    const bool canPay = FindState() == PaymentState::PayWithEmeralds;
    buttonBuy->SetCost(amount);
    buttonBuy->SetActive(canPay);
    textPayWithEmeralds->setVisible(canPay);
    buttonGoToShop->SetActive(!canPay);
    textGoToShop->setVisible(!canPay);
    missingCurrenciesDisplay->SetAllRewards(
        unaffordableCosts.value_or(Costs{{CurrencyType::EMeralds, amount}}).Values());
}

void PopupPayWithEmeralds::OnButtonBuy() {
    if (IsHiding()) return;
    buttonBuy->SetButtonInteractable(false);
    // The balance may have changed since the last draw. Naming emeralds as the sole cost makes
    // FindState return GoToShop.
    if (gameController->CanAfford(CurrencyType::EMeralds, amount)) Answer(callbackBuy);
    else SetUnaffordableCosts({{CurrencyType::EMeralds, amount}});
}

void PopupPayWithEmeralds::OnButtonGoToShop() {
    Log::Info("OnButtonGoToShop");
    buttonGoToShop->SetButtonInteractable(false);
    Answer(callbackGoToShop);
}

void PopupPayWithEmeralds::Answer(const std::function<void()>& callback) {
    // A press during the hide animation must not answer a second time.
    if (IsHiding()) return;
    CommonExtensions::InvokeSafe(callback);
    Hide();
}

}  // namespace vusk

#include "moc_PopupPayWithEmeralds.cpp"
