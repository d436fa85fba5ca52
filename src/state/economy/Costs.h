#pragma once

#include <functional>

#include "platform/net/Json.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// A bag of amounts by currency: a price, a revenue or a reward. An absent currency counts as 0.
class Costs {
public:
    Costs() = default;
    Costs(std::initializer_list<CurrencyAmounts::value_type> amounts) : costs(amounts) {}

    /// The bag takes the dictionary over; `Values` is the way to it from then on.
    static Costs FromDictionary(CurrencyAmounts dictionary);

    CurrencyAmounts& Values() { return costs; }
    const CurrencyAmounts& Values() const { return costs; }
    std::int64_t Coins() const { return Get(CurrencyType::Coins); }
    std::int64_t EMeralds() const { return Get(CurrencyType::EMeralds); }

    bool Has(CurrencyType currency) const { return costs.contains(currency); }
    std::int64_t Get(CurrencyType currency) const { return costs.ValueOr(currency); }
    void Set(CurrencyType currency, std::int64_t amount) { costs[currency] = amount; }
    void Add(CurrencyType currency, std::int64_t amount);
    void Add(const Costs& other);

    /// The entries for tickets and challenge points.
    CurrencyAmounts FindTickets() const;
    /// Saturates at the ends of the 64-bit range.
    void MultiplyAndRoundUp(double factor);
    void ApplyForEach(const std::function<std::int64_t(std::int64_t)>& func);

    std::string ToString() const;
    void MapJson(JsonFields& field);
    bool operator==(const Costs&) const = default;

private:
    CurrencyAmounts costs;
};

/// One currency with its amount.
struct CurrencyWithAmount {
    CurrencyType currency = CurrencyType::Coins;
    std::int64_t amount = 0;

    CurrencyAmounts ToDictionary() const { return CurrencyTools::ToDictionary(currency, amount); }
    std::string ToString() const;
    void MapJson(JsonFields& field);
    bool operator==(const CurrencyWithAmount&) const = default;
};

}  // namespace vusk
