/*
 * Draws an amount in short form, tinted by affordability, with the icon of its currency. UpdateUI
 * builds on the base class, whose setters call it, so a new amount also renews the colour.
 */
#include "ui/currency/CostDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"
#include "ui/currency/CurrencyName.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

QString CostDisplay::CurrencyName() const {
    return ToQt(EnumName(currencyType));
}

void CostDisplay::AssignCurrency(const QString& name) {
    currencyType = CurrencyOfName(name);
}

// Redraws the icon only. The colour follows at the next UpdateUI.
void CostDisplay::SetCurrency(CurrencyType value) {
    currencyType = value;
    ShowCurrencyIcon();
}

void CostDisplay::SetIsIconEnabled(bool value) {
    if (icon) icon->setVisible(value);
}

void CostDisplay::UpdateUI() {
    // Runs first, because it writes the full number and any sprite that was set; the lines below
    // replace both with the short form and the currency's icon.
    IconWithAmount::UpdateUI();
    ShowNumber(VuskExtensions::ToShortValue(Amount()));
    // A reward looks the same either way, and asking for it would log a shortfall in the tutorial.
    const bool canAfford =
        colorCanAfford == colorCanNotAfford || gameController->CanAfford(currencyType, Amount());
    SetColor(FromQt(canAfford ? colorCanAfford : colorCanNotAfford));
    ShowCurrencyIcon();
}

void CostDisplay::ShowCurrencyIcon() {
    if (icon) icon->SetSprite(gameConfig->currencySprites.FindSprite(currencyType));
}

}  // namespace vusk

#include "moc_CostDisplay.cpp"
