#pragma once

#include "platform/device/purchasing/Purchasing.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/net/Json.h"

namespace vusk {

class ProfileFiles;

/// An app store for the desktop, in which no money moves. Its payment sheet offers each outcome,
/// and the profile keeps its books.
class SimulatedPurchasing final : public Purchasing, public Behaviour {
public:
    static constexpr double DeferredPaymentSeconds = 10;

    /// A price in euros as the store shows it on a device of that culture: "€0.99", "0,99 €".
    static std::string FormatPrice(double amount, const std::string& cultureName);

    void Connect(std::vector<Product> wanted, std::function<void(Result<>)> done) override;
    const std::vector<Product>& Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;

private:
    struct Transaction {
        std::string id;
        std::string productId;
        bool isOpen = true;

        void MapJson(JsonFields& field);
    };

    Product* FindProduct(const std::string& productId);
    Routine Pay(std::string productId, bool isDeferred);
    void SaveBooks();

    Inject<ProfileFiles> files;

    std::vector<Product> products;
    std::vector<Transaction> transactions;
};

}  // namespace vusk
