#pragma once

#include <map>
#include <vector>

#include "backend/store/IShop.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "state/economy/CurrencyType.h"

namespace vusk {
namespace api {
struct PurchaseItemRequest;
struct RedeemReceiptRequest;
}  // namespace api

class BackendClient;
class BackendVirtualCurrencies;
class GameController;
class IPlayerManager;
class ITracking;
class PlayFabInventoryManager;
class PopupHelper;
class Purchasing;
class SentRequests;
class TrackingController;
struct Product;
struct SentRequest;
enum class PurchaseFailureReason;

/// Joins the backend's catalog and store with the app store. A real-money purchase is confirmed to
/// the app store only after the backend has granted it, so one that is cut short is finished at the
/// next start; its receipt is kept and sent again until the backend answers it.
class BackendOfflineSyncShop final : public IShop, public Owner {
public:
    bool IsInitialized() const override { return isInitialized; }
    void PurchaseItem(const std::string& itemId, Done callback) override;
    void PurchaseVirtualCurrency(const std::string& itemId, Done callback) override;
    void PurchaseIAP(const std::string& itemId, Done callback) override;
    std::vector<Item> GetStoreItems(const std::string& storeId) const override;
    bool HasPurchasedIAP(const std::string& itemId) const override;

private:
    // Private, or the container would take it for its hook and call it before the login.
    void Initialize() override;
    void LoadStore();
    void ConnectToAppStore();
    std::vector<Item> CreateItems(const std::string& storeId) const;
    void OnAppStoreReady();
    std::optional<Price> FindPrice(const std::string& itemId) const;
    const api::CatalogItem* FindCatalogItem(const std::string& itemId) const;
    const Product* FindProduct(const std::string& productId) const;

    /// Sends a purchase for the game's currencies that is kept with its id.
    void SendPurchase(const SentRequest& sent, bool isRepeat,
                      const std::function<void(bool)>& settled);

    void ProcessPurchase(const Product& product);
    bool IsReceiptKept(const std::string& transactionId) const;
    /// Sends a receipt that is kept with its id until it is answered.
    void SendReceipt(const SentRequest& sent, const std::function<void(bool)>& settled);
    void RedeemReceipt(const api::RedeemReceiptRequest& request,
                       const std::vector<CurrencyType>& paid,
                       const std::function<void(bool)>& settled);
    void CompletePurchase(const api::RedeemReceiptRequest& request);
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);
    /// Empty unless the purchase in progress is of that product.
    Done TakeCallback(const std::string& productId);
    void TrackPayment(const std::string& productId);
    void RememberPurchase(const std::string& productId);

    Inject<BackendClient> backend;
    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<ITracking> tracking;
    Inject<PlayFabInventoryManager> inventoryManager;
    Inject<PopupHelper> popupHelper;
    Inject<Purchasing> purchasing;
    Inject<SentRequests> sentRequests;
    Inject<TrackingController> trackingController;

    std::vector<api::CatalogItem> catalogItems;
    std::map<std::string, std::vector<api::StoreItem>> stores;
    std::map<std::string, std::vector<Item>> storeItems;
    std::vector<std::string> purchasedIAPs;
    std::string purchaseProductId;
    Done purchaseCallback;
    /// A kept receipt, sent once the app store is ready.
    std::function<void()> receiptWaitingForStore;
    bool isInitialized = false;
};

}  // namespace vusk
