/*
 * Keeps a currency balance on screen in step with the save game. Currency changes, enabling and a
 * loaded save all lead to Refresh, which reads the balance through the virtual GetAmount and
 * either jumps or counts to it.
 */
#include "ui/currency/MoneyDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/ItemExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Math.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/currency/CurrencyName.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr float CountSeconds = 0.75F;

}  // namespace

CurrencyType MoneyDisplay::Currency() const {
    return CurrencyOfName(currency);
}

QQuickItem& MoneyDisplay::Target() const {
    return *icon;
}

void MoneyDisplay::Awake() {
    gameController->OnCurrencyChanged.Subscribe(this, [this](CurrencyType changed) {
        if (changed == Currency()) Refresh();
    });
    icon->SetSprite(gameConfig->currencySprites.FindSprite(Currency()));
}

void MoneyDisplay::Start() {
    Refresh();
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &MoneyDisplay::Refresh);
}

void MoneyDisplay::SetValue(std::int64_t amount) {
    value = amount;
    textValue->SetText(std::to_string(amount));
}

std::int64_t MoneyDisplay::GetAmount(const SaveGame& saveGame) const {
    return saveGame.inventory.GetCurrencyAmount(Currency());
}

void MoneyDisplay::Refresh() {
    const auto& saveGame = gameController->GetSaveGame();
    // Without a save game the old number stays until a later Refresh finds one.
    if (!saveGame) return;

    const std::int64_t amount = GetAmount(*saveGame);
    // Comes before both paths, or an earlier count would go on overwriting the number. The value
    // keeps what that count had reached, and the next one starts from there.
    count.Stop();
    // A shown value of 0, as at the start, jumps straight to the balance.
    if (value == 0 || !isAnimatedIncrease || !IsActiveAndEnabled()) return SetValue(amount);

    // The share is what is interpolated, since a float cannot hold a large balance.
    const auto show = [this, from = static_cast<double>(value),
                       to = static_cast<double>(amount)](double share) {
        // From 100 to 103, a share of 0.25 gives 100.75 and shows 101.
        SetValue(Math::Truncate<std::int64_t>(Math::Round(Math::Lerp(from, to, share))));
    };
    // The last callback sets the integer itself, since a double is exact for whole numbers only up
    // to 2^53.
    count = VuskExtensions::LerpFromToGameTime(*this, 0, 1, CountSeconds, 0, show,
                                               [this, amount] { SetValue(amount); });
}

// With 30 points in hand and 120 spent, it shows 150.
std::int64_t CPDisplay::GetAmount(const SaveGame& saveGame) const {
    return MoneyDisplay::GetAmount(saveGame) + saveGame.masterySet.totalSpentCP;
}

}  // namespace vusk

#include "moc_MoneyDisplay.cpp"
