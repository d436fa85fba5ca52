#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/NamedEnum.h"
#include "platform/net/BackendRecords.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// What an article costs, in real money or in one of the game's currencies.
struct Price {
    /// An ISO code for real money, else the game's two-letter code.
    std::string currency;
    double amount = 0;
    /// The app store's own wording; empty for the game's currencies.
    std::string localizedPriceString;
    CurrencyType currencyType = CurrencyType::Coins;

    /// Markup. An emerald price that is out of reach is red.
    std::string GetPriceString(bool canAfford) const;
    std::string GetLocalizedPriceString() const;
};

NAMED_ENUM(ShopItemType, EmeraldPack, Avatars, Tickets, Coins, Bundle);

/// One article of a store.
struct Item {
    /// Its id in the catalog, and in the app store when it is sold for real money.
    std::string id;
    ShopItemType shopItemtype = ShopItemType::Bundle;
    /// None until the app store has answered.
    std::optional<Price> price;
    bool isConsumable = true;
    std::vector<std::string> bundledItems;
    api::CurrencyAmounts bundledVirtualCurrencies;
};

}  // namespace vusk
