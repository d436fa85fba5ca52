/*
 * Translates between currencies and their two-letter codes by searching one table in both
 * directions. The way back is narrower, since "RM" is written but not accepted.
 */
#include "state/economy/CurrencyType.h"

#include <array>

#include "platform/base/Log.h"

namespace vusk::VUSKCurrencies {
namespace {

constexpr std::array<std::pair<CurrencyType, std::string_view>, 8> Codes{{
    {CurrencyType::Coins, Coins},
    {CurrencyType::EMeralds, EMeralds},
    {CurrencyType::RealMoney, RealMoney},
    {CurrencyType::T1, T1},
    {CurrencyType::T2, T2},
    {CurrencyType::T3, T3},
    {CurrencyType::T4, T4},
    {CurrencyType::CP, CP},
}};

}  // namespace

std::string GetString(CurrencyType currencyType) {
    for (const auto& [type, code] : Codes)
        if (type == currencyType) return std::string(code);
    Log::Error("Not implemented for {}", currencyType);
    return "Invalid";
}

CurrencyType GetCurrencyType(std::string_view currencyString) {
    // RealMoney is skipped because it is no balance, so "RM" falls through to the log and Coins.
    // Callers that must notice this fallback can translate the result back and compare, as
    // Inventory::LoadVCFromResult does.
    for (const auto& [type, code] : Codes)
        if (code == currencyString && type != CurrencyType::RealMoney) return type;
    Log::Error("Not implemented for {}", currencyString);
    return CurrencyType::Coins;
}

}  // namespace vusk::VUSKCurrencies
