#pragma once

#include "backend/shop/items/ShopItem.h"
#include "backend/store/Item.h"

namespace vusk {

class AnimationCanvas;
class IShop;
class ITracking;
class WidgetNewShopItem;

/// The row of one article of the backend's store. It buys it for real money or for one of the
/// game's currencies, and then repeats on the device what the backend has granted.
class ShopItemBackendItem : public ShopItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    std::string Id() const override { return item.id; }
    void UpdateUI() override;

    const Item& GetItem() const { return item; }
    void SetItem(Item value);
    bool HasPrice() const;
    bool CanAfford(const std::optional<Price>& price) const;
    void UpdateCosts();

    void SetIsMostPopular(bool value) { Change(isMostPopular, value); }
    void SetIsBestDeal(bool value) { Change(isBestDeal, value); }
    /// While any row's purchase is under way.
    void SetIsPurchaseLocked(bool value) { Change(isPurchaseLocked, value); }
    void SetIsOneTimeAndPurchased(bool value) { Change(isOneTimeAndPurchased, value); }
    void SetPurchaseInProgress(bool value);
    void OnMoneyPurchaseCompleted(bool success, const std::string& itemId);

    Event<ShopItemBackendItem&, bool> OnPurchaseProgressChanged;
    bool displayConfirmPopupAboveOtherPopups = false;

protected:
    void OnEnable() override;
    void OnButtonBuy() override;
    void OnAfterPurchase() override;
    std::string GetItemSprite() const override;
    /// Its tab decides whether the row is shown.
    virtual bool HasCustomActivation() const { return false; }

    CurrencyType GetCurrencyType() const;

    Inject<AnimationCanvas> animationCanvas;
    TEMPLATE_STATE(bool, isPurchaseLocked);

private:
    using Completion = std::function<void(bool success)>;

    void Change(bool& flag, bool value);
    void ShowVIPBadge();
    Completion EvenIfDestroyed(Completion completion);
    void OfferEmeralds(std::int64_t amount);
    void AskToConfirm(CurrencyType currency, std::int64_t amount);
    bool EndPurchase(bool success, const std::string& itemId);
    void AddToLocalInventory();
    void CollectBundledItems();
    void PlayPackAnimation();

    Inject<IShop> shop;
    Inject<ITracking> tracking;
    TEMPLATE_OPTION(VuskText*, textPrice);
    TEMPLATE_OPTION(VuskText*, textAmount);
    TEMPLATE_OPTION(VuskText*, textDescription);
    TEMPLATE_OPTION(WidgetNewShopItem*, widgetNewItem);
    TEMPLATE_STATE(bool, isMostPopular);
    TEMPLATE_STATE(bool, isBestDeal);
    TEMPLATE_STATE(bool, isPurchaseInProgress);
    TEMPLATE_STATE(bool, isOneTimeAndPurchased);
    TEMPLATE_STATE(bool, isVIPOneMonth);
    TEMPLATE_STATE(bool, isVIPThreeOrSixMonths);

    Item item;
};

/// The row of a bundle.
class ShopItemBundle : public ShopItemBackendItem {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory Category() const override { return ShopItemCategory::Bundles; }
};

/// The row of a set of avatar pieces.
class ShopItemAvatar : public ShopItemBackendItem {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory Category() const override { return ShopItemCategory::Avatar; }
};

}  // namespace vusk
