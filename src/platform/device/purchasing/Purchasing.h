#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/NamedEnum.h"
#include "platform/base/Result.h"
#include "platform/engine/Event.h"

namespace vusk {

enum class ProductType { Consumable, NonConsumable };

NAMED_ENUM(PurchaseFailureReason, ProductUnavailable, UserCancelled, PaymentDeclined,
           DuplicateTransaction);

/// Something that the app store sells.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// What the game's own store lists, in hundredths. A real app store keeps its own prices.
    int listPrice = 0;

    // The app store fills in the rest.
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
    /// Of an open purchase, or of a non-consumable that the player owns.
    std::string receipt;
    std::string transactionId;
    /// Bought, but the payment has not gone through yet.
    bool isDeferred = false;
};

/// The app store's purchasing module. A purchase is reported again at every start until it is
/// confirmed, so one that was paid for cannot get lost.
class Purchasing {
public:
    virtual ~Purchasing() = default;

    /// Open purchases, deferred ones too, are reported after `done`.
    virtual void Connect(std::vector<Product> products, std::function<void(Result<>)> done) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;

    Event<const Product&> OnPurchase;
    Event<const Product&, PurchaseFailureReason> OnPurchaseFailed;
};

}  // namespace vusk
