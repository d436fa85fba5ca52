/*
 * Redraws a whole reward row from the stored fields. UpdateUI matches each currency except real
 * money with a cost display found below the widget, and ShowCount hides an entry whose count is
 * not above zero. Coins then get a second step for their bonus and colour, and the avatar, title
 * and bonus entries follow.
 */
#include "ui/currency/MoneyRewardDisplay.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Colors.h"
#include "progression/profile/AvatarView.h"
#include "ui/currency/CostDisplay.h"

namespace vusk {
namespace {

constexpr const char* BonusColorTag = "<color=#58D100>";

// Accepts null, since the template may omit the avatar, title and bonus entries.
void ShowCount(IconWithAmount* display, std::int64_t count) {
    if (!display) return;
    display->SetActive(count > 0);
    display->SetAmount(count);
}

}  // namespace

void MoneyRewardDisplay::UpdateUI() {
    const auto rewardDisplays = FindAllBelow<CostDisplay>(*this);
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (currency == CurrencyType::RealMoney) continue;
        const auto display = std::ranges::find(rewardDisplays, currency, &CostDisplay::Currency);
        if (display == rewardDisplays.end()) {
            if (std::exchange(debugLogMissingDisplayError, false) && currency != CurrencyType::CP)
                Log::Error("Failed to find currencyDisplay for {}", currency);
            continue;
        }
        // A negative amount counts as 0, which hides the entry.
        const std::int64_t amount = std::max<std::int64_t>(0, allRewards.ValueOr(currency));
        ShowCount(*display, amount);
        // Follows ShowCount, because it replaces the plain amount that was set there.
        if (currency == CurrencyType::Coins) ShowCoins(**display, amount);
    }

    ShowAvatarReward();
    ShowCount(playerTitleRewardDisplay, playerTitleRewardCount);
    ShowCount(bonusRewardDisplay, bonusReward ? bonusReward->amount : 0);
    if (bonusRewardDisplay && bonusReward)
        bonusRewardDisplay->SetSprite(
            gameConfig->currencySprites.FindSprite(bonusReward->currency));
}

void MoneyRewardDisplay::ShowCoins(CostDisplay& display, std::int64_t coins) {
    if (goCoinsX5) goCoinsX5->setVisible(isCoinsX5);

    const bool hasBonus = emergencyBonusCoins > 0;
    const bool isMerged = hasBonus && isEmergencyBonusMergedIntoCoins;
    // Set before the amount, since changing the prefix does not redraw by itself. With 200 coins
    // and a bonus of 50, the merged form shows 250 inside the colour tag; the separate form shows
    // 200 and then a coloured +50.
    display.SetTextPrefix(isMerged ? BonusColorTag : "");
    display.SetAmount(isMerged ? coins + emergencyBonusCoins : coins);
    if (isMerged) display.SetTextPostfix("</color>");
    else
        display.SetTextPostfix(
            hasBonus ? fmt::format("{}+{}</color>", BonusColorTag, emergencyBonusCoins) : "");

    // Comes last, because each redraw of the cost display puts its affordability colour back. An
    // invalid colour leaves that one in place.
    if (const QColor& color = isCoinsX5 ? colorCoinsX5 : colorCoinsNormal; color.isValid())
        display.SetColor(FromQt(color));
}

void MoneyRewardDisplay::ShowAvatarReward() {
    ShowCount(avatarRewardDisplay, avatarRewardCount);
    if (!avatarRewardDisplay || avatarRewardCount == 0 || avatarRewards.empty()) return;
    if (avatarRewards.size() > 1)
        Log::Error(
            "Maximum avatar results to display is 1, but avatar rewards contain more than 1 "
            "element, only "
            "displaying the first element!");

    const auto layer = AvatarView::ParseAvatarLayer(avatarRewards.front());
    const AvatarLayerConfig* config =
        layer ? gameConfig->avatarsConfig.FindConfig(*layer) : nullptr;
    // Covers both a name that fits no layer and a layer without a config. The entry stays visible
    // with its count, but its picture is not changed.
    if (!config) return Log::Error("{} is no avatar piece.", avatarRewards.front());
    const std::string preview = config->FindPreviewSprite(avatarRewards.front());
    avatarRewardDisplay->SetSprite(preview);
    avatarRewardDisplay->SetPopoutIconSprite(preview);
}

}  // namespace vusk

#include "moc_MoneyRewardDisplay.cpp"
