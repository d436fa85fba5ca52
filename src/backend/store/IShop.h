#pragma once

#include <functional>

#include "backend/store/Item.h"

namespace vusk {

namespace StoreConstants {
inline constexpr const char* StoreIdBundles = "ShopBundlesStore";
inline constexpr const char* DefaultCatalog = "ShopBundles";
inline constexpr const char* AllStoreIds[] = {StoreIdBundles};
}  // namespace StoreConstants

/// The articles that the backend sells, for the game's currencies or for real money.
class IShop {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IShop() = default;

    /// Whether the app store is ready, which a real-money purchase needs.
    virtual bool IsInitialized() const = 0;
    /// Loads the catalog and the store, and connects to the app store.
    virtual void Initialize() = 0;

    /// For one of the game's currencies. The callback runs once the backend has answered, which a
    /// purchase whose answer is lost waits for, also in a later run: then the inventory is loaded
    /// instead. On success the caller updates the device's inventory.
    virtual void PurchaseItem(const std::string& itemId, Done callback) = 0;
    /// `PurchaseIAP`, with the outcome logged.
    virtual void PurchaseVirtualCurrency(const std::string& itemId, Done callback) = 0;
    /// For real money. On success the backend has granted it, and the caller updates the device's
    /// inventory.
    virtual void PurchaseIAP(const std::string& itemId, Done callback) = 0;

    virtual std::vector<Item> GetStoreItems(const std::string& storeId) const = 0;
    virtual bool HasPurchasedIAP(const std::string& itemId) const = 0;
};

}  // namespace vusk
