/*
 * Does the arithmetic on bags of currency amounts and maps them to JSON and text. Changes to
 * single entries go through Set, and additions saturate instead of wrapping.
 */
#include "state/economy/Costs.h"

#include "platform/base/Math.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

// The map is taken by value and moved, so a caller that passes a temporary pays for no copy.
Costs Costs::FromDictionary(CurrencyAmounts dictionary) {
    Costs bag;
    bag.costs = std::move(dictionary);
    return bag;
}

void Costs::Add(CurrencyType currency, std::int64_t amount) {
    Set(currency, Math::SaturatingAdd(Get(currency), amount));
}

void Costs::Add(const Costs& other) {
    for (const auto& [currency, amount] : other.costs) Add(currency, amount);
}

CurrencyAmounts Costs::FindTickets() const {
    CurrencyAmounts tickets = costs;
    // Tickets are whatever remains after these three are removed. A currency added to the enum
    // therefore counts as a ticket until it is listed here.
    for (const auto money : {CurrencyType::Coins, CurrencyType::EMeralds, CurrencyType::RealMoney})
        tickets.erase(money);
    return tickets;
}

void Costs::MultiplyAndRoundUp(double factor) {
    ApplyForEach([factor](std::int64_t amount) {
        // Rounding goes towards positive infinity: 5 times 1.5 is 7.5 and becomes 8, while -5
        // times 1.5 becomes -7.
        return Math::Truncate<std::int64_t>(std::ceil(static_cast<double>(amount) * factor));
    });
}

void Costs::ApplyForEach(const std::function<std::int64_t(std::int64_t)>& func) {
    // The loop walks a copy, so func sees the original amounts even if it changes this bag.
    const CurrencyAmounts snapshot = costs;
    for (const auto& [currency, amount] : snapshot) Set(currency, func(amount));
}

std::string Costs::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [currency, amount] : costs)
        entries.push_back(fmt::format("{}:{}", currency, amount));
    return "Costs: " + Text::Join(entries, ",");
}

void Costs::MapJson(JsonFields& field) {
    field("costs", costs);
}

std::string CurrencyWithAmount::ToString() const {
    return fmt::format("CurrencyWithAmount(currency: {}, amount: {})", currency, amount);
}

void CurrencyWithAmount::MapJson(JsonFields& field) {
    field("currency", currency);
    field("amount", amount);
}

}  // namespace vusk
