#pragma once

#include "backend/shop/tabs/ShopTabContent.h"

namespace vusk {

class IShop;
class PopupHelper;
class ShopItemBackendItem;
struct Item;

/// A tab that lists the articles of the backend's store that belong to its category. A purchase in
/// any such tab locks the buttons of all of them until it ends.
class ShopContentBackendItems : public ShopTabContent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    std::vector<std::string> FindItemIds() const override;
    void OnTabMenuAwake() override;
    void OnEnter() override;

    bool IsLoading() const { return isLoading; }
    void ForceUpdateUI() { UpdateUI(); }
    void SetPurchaseInProgress(bool value, const std::string& id);
    void OnPurchaseCompleted(bool success, const std::string& itemId);
    void SetOneTimePurchase(const std::string& id);
    void ShowSignIntoGooglePlay();

    Event<> OnPurchaseInProgressChanged;

protected:
    virtual void UpdateUI();
    /// Runs with every refresh until the store has given a row.
    virtual void CreateShopItems();
    /// Null when the template is broken.
    ShopItemBackendItem* CreateAndAddRow(QQmlComponent& component, const Item& item,
                                         bool isOneTimeAndPurchased);

    std::vector<ShopItemBackendItem*> shopItems;

private:
    std::vector<Item> FindStoreItems() const;
    void EnsureRows();
    void FetchMissingPrices();
    void OnAppResume();
    void OnPurchaseProgressChanged(ShopItemBackendItem& row, bool isInProgress);
    ShopItemBackendItem* FindRow(const std::string& id) const;

    Inject<IShop> shop;
    Inject<PopupHelper> popupHelper;
    TEMPLATE_STATE(bool, isLoading);

    bool hasStoreRows = false;
    bool hasItemsWithPrice = true;
};

/// The tab of avatar pieces.
class ShopContentAvatars : public ShopContentBackendItems {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory ItemCategory() const override { return ShopItemCategory::Avatar; }
};

/// The tab of emeralds, coins and tickets.
class ShopContentCurrencies : public ShopContentBackendItems {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory ItemCategory() const override { return ShopItemCategory::Currencies; }

private:
    void UpdateUI() override;
};

}  // namespace vusk
