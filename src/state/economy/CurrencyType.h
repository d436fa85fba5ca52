#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/NamedEnum.h"
#include "platform/base/OrderedMap.h"

namespace vusk {

/// What the game counts money in. `T1` to `T4` are tickets and `CP` challenge points; `RealMoney`
/// is only ever a price, never a balance.
NAMED_ENUM(CurrencyType, Coins, EMeralds, RealMoney, T1, T2, T3, T4, CP);

using CurrencyAmounts = OrderedMap<CurrencyType, std::int64_t>;

/// The codes under which the backend and the inventory know the currencies.
namespace VUSKCurrencies {

inline constexpr std::string_view Coins = "CO";
inline constexpr std::string_view EMeralds = "EM";
inline constexpr std::string_view RealMoney = "RM";
inline constexpr std::string_view T1 = "T1";
inline constexpr std::string_view T2 = "T2";
inline constexpr std::string_view T3 = "T3";
inline constexpr std::string_view T4 = "T4";
inline constexpr std::string_view CP = "CP";

/// The price type of a shop bundle that is sold for real money.
inline constexpr std::string_view RealMoneyPriceType = "RealMoney";

/// Logs and answers "Invalid" for a value that is no currency.
std::string GetString(CurrencyType currencyType);
/// Logs and answers `Coins` for a code that names no balance, "RM" included.
CurrencyType GetCurrencyType(std::string_view currencyString);

}  // namespace VUSKCurrencies

namespace CurrencyTools {

inline CurrencyAmounts ToDictionary(CurrencyType currencyType, std::int64_t amount) {
    return {{currencyType, amount}};
}

}  // namespace CurrencyTools

}  // namespace vusk
