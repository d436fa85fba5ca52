#include "platform/device/purchasing/SimulatedPurchasing.h"

#include <QLocale>

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/SimulatedSheet.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

constexpr std::string_view BooksFile = "device/purchases.json";
constexpr int TransactionIdBytes = 12;

void AttachReceipt(Product& product, const std::string& transactionId) {
    product.transactionId = transactionId;
    product.receipt = "simulated:" + transactionId;
}

}  // namespace

std::string SimulatedPurchasing::FormatPrice(double amount, const std::string& cultureName) {
    // As a store does: the device's culture places the sign, the decimal mark and the grouping.
    const QLocale culture(ToQt(cultureName));
    return culture.toCurrencyString(amount, QStringLiteral("€"), 2).toStdString();
}

void SimulatedPurchasing::Transaction::MapJson(JsonFields& field) {
    field("id", id);
    field("productId", productId);
    field("isOpen", isOpen);
}

void SimulatedPurchasing::Connect(std::vector<Product> wanted, std::function<void(Result<>)> done) {
    products = std::move(wanted);
    const Device* device = Inject<Device>().Find();
    const std::string culture = device ? device->CultureName() : "en-GB";
    for (Product& product : products) {
        product.isoCurrencyCode = "EUR";
        product.localizedPrice = product.listPrice / 100.0;
        product.localizedPriceString = FormatPrice(product.localizedPrice, culture);
    }
    if (!FromJsonText(files->Read(BooksFile).value_or("[]"), transactions)) transactions.clear();
    for (const Transaction& transaction : transactions)
        if (Product* product = FindProduct(transaction.productId))
            AttachReceipt(*product, transaction.id);
    done({});

    for (const Transaction& transaction : std::vector(transactions)) {
        Product* product = FindProduct(transaction.productId);
        if (!product || !transaction.isOpen) continue;
        AttachReceipt(*product, transaction.id);
        OnPurchase(*product);
    }
}

void SimulatedPurchasing::InitiatePurchase(const std::string& productId) {
    using enum PurchaseFailureReason;
    const Product* product = FindProduct(productId);
    if (!product) return OnPurchaseFailed({.id = productId}, ProductUnavailable);
    if (!product->receipt.empty()) return OnPurchaseFailed(*product, DuplicateTransaction);

    SimulatedSheet::Show(
        this,
        SimulatedSheet::Translate("Device/PaymentTitle",
                                  {{"PRICE", product->localizedPriceString}}),
        SimulatedSheet::Translate("Device/PaymentText"),
        {{SimulatedSheet::Translate("Device/Pay"),
          [=, this] { StartRoutine(Pay(productId, false)); }},
         {SimulatedSheet::Translate("Device/PaySlowly"),
          [=, this] { StartRoutine(Pay(productId, true)); }},
         {SimulatedSheet::Translate("Device/PaymentDecline"),
          [this, refused = *product] { OnPurchaseFailed(refused, PaymentDeclined); }},
         {SimulatedSheet::Translate("Device/Cancel"),
          [this, refused = *product] { OnPurchaseFailed(refused, UserCancelled); }}});
}

Routine SimulatedPurchasing::Pay(std::string productId, bool isDeferred) {
    // Unique across all devices, as the backend grants each transaction once.
    const std::string transactionId = Digest::ToHex(Digest::SecureRandomBytes(TransactionIdBytes));
    transactions.push_back({transactionId, productId});
    SaveBooks();

    Product& stored = *FindProduct(productId);
    AttachReceipt(stored, transactionId);
    Product product = stored;
    if (isDeferred) {
        product.isDeferred = true;
        OnPurchase(product);
        co_await RealSeconds{DeferredPaymentSeconds};
        product.isDeferred = false;
    }
    OnPurchase(product);
}

void SimulatedPurchasing::ConfirmPurchase(const std::string& transactionId) {
    const auto transaction = std::ranges::find(transactions, transactionId, &Transaction::id);
    if (transaction == transactions.end()) return;

    transaction->isOpen = false;
    if (Product* product = FindProduct(transaction->productId);
        product && product->type == ProductType::Consumable) {
        product->receipt.clear();
        product->transactionId.clear();
        transactions.erase(transaction);
    }
    SaveBooks();
}

Product* SimulatedPurchasing::FindProduct(const std::string& productId) {
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void SimulatedPurchasing::SaveBooks() {
    if (const auto written = files->Write(BooksFile, ToJsonText(transactions)); !written)
        Log::Error("{}", written.Error());
}

}  // namespace vusk
