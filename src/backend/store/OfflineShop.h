/*
 * Serves fixed categories as a shop in which nothing can be bought: Initialize copies them into a
 * map, GetStoreItems reads that map, and each purchase method reports failure at once through its
 * callback.
 */
#pragma once

#include <map>

#include "backend/store/IShop.h"
#include "platform/base/Log.h"

namespace vusk {

struct StoreCategory {
    std::string storeId;
    std::vector<Item> items;
};

/// A shop window without a shop behind it, for laying out the screens. The game never binds it.
class OfflineShop final : public IShop {
public:
    explicit OfflineShop(std::vector<StoreCategory> categories)
        : categories(std::move(categories)) {}

    // Becomes true once Initialize has stored a category, so a shop built with none never counts
    // as ready.
    bool IsInitialized() const override { return !stores.empty(); }
    void Initialize() override {
        // If two categories share an id, the later one wins.
        for (const StoreCategory& category : categories) stores[category.storeId] = category.items;
    }

    void PurchaseItem(const std::string& /*itemId*/, Done callback) override {
        Log::Info("Not supported");
        // Called directly, so the callback must not be empty.
        callback(false);
    }
    void PurchaseVirtualCurrency(const std::string& /*itemId*/, Done callback) override {
        callback(false);
    }
    void PurchaseIAP(const std::string& /*itemId*/, Done callback) override { callback(false); }

    std::vector<Item> GetStoreItems(const std::string& storeId) const override {
        return stores.contains(storeId) ? stores.at(storeId) : std::vector<Item>{};
    }
    bool HasPurchasedIAP(const std::string& /*itemId*/) const override {
        Log::Fatal("Not implemented by OfflineShop.");
    }

private:
    std::vector<StoreCategory> categories;
    std::map<std::string, std::vector<Item>> stores;
};

}  // namespace vusk
