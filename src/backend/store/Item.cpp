/*
 * Turns a Price into display text: emerald costs become markup that is red when out of reach,
 * while other prices use the Bulgarian double display, the app store's wording, or amount and
 * code, in that order.
 */
#include "backend/store/Item.h"

#include <QLocale>

#include "foundation/util/VuskExtensions.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"

namespace vusk {
namespace {

constexpr std::string_view CurrencyCodeEur = "EUR";
// For example, 4.99 euros give 4.99 × 1.95583 = 9.7596, shown as 9.76 leva with the culture's
// decimal mark.
constexpr double LevPerEuro = 1.95583;

/// Bulgarian law wants prices in euros and in leva until then.
DateTime EndOfLevTransition() {
    return DateTime::Utc(2026, 8, 8);
}

/// With at most two decimals, and the culture's decimal mark.
std::string FormatAmount(double amount, const std::string& cultureName) {
    const std::string mark = QLocale(ToQt(cultureName)).decimalPoint().toStdString();
    // Rounding sets an upper limit only: 2.5 is not padded to 2.50.
    return Text::Replace(fmt::format("{}", Math::Round(amount, 2)), ".", mark);
}

}  // namespace

std::string Price::GetPriceString(bool canAfford) const {
    if (currencyType != CurrencyType::EMeralds) return GetLocalizedPriceString();
    const std::string cost = VuskExtensions::ToEMCostString(Math::Truncate<std::int64_t>(amount));
    return canAfford ? cost : "<color=red>" + cost + "</color>";
}

std::string Price::GetLocalizedPriceString() const {
    const std::string culture = Inject<Device>()->CultureName();
    const bool isBulgarian = QLocale(ToQt(culture)).language() == QLocale::Bulgarian;
    // Tested before the app store's wording, which would otherwise be returned without the leva.
    if (isBulgarian && currency == CurrencyCodeEur && Time::DeviceUtc() <= EndOfLevTransition())
        return fmt::format("€{} <size=65%>лв.</size>{}", FormatAmount(amount, culture),
                           FormatAmount(amount * LevPerEuro, culture));
    if (!Text::IsBlank(localizedPriceString)) return localizedPriceString;
    return fmt::format("{} {}", FormatAmount(amount, culture), currency);
}

}  // namespace vusk
