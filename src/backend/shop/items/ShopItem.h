#pragma once

#include "backend/shop/ShopItemCategory.h"
#include "platform/base/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/Costs.h"

namespace vusk {

class AudioController;
class CostDisplay;
class GameConfig;
class GameController;
class MoneyRewardDisplay;
class PopupHelper;
class ShopController;
class ShopView;
class TrackingController;
class UnlockHintsController;
class VuskButton;
class VuskImage;
class VuskText;

/// One row of the shop: what is for sale, its price, and the button that buys it.
class ShopItem : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Answers the current price, if there is one.
    using CostFunction = std::function<std::optional<Costs>()>;

    virtual ShopItemCategory Category() const = 0;
    virtual std::string Id() const = 0;
    virtual void UpdateUI();

    void SetCosts(CostFunction value) { costs = std::move(value); }
    void SetUpgradeCosts(CostFunction value) { upgradeCosts = std::move(value); }
    /// Where a tutorial's arrow points.
    QQuickItem* TransformSnapTarget();

    Event<> OnItemPurchased;
    bool trackShopItemPurchase = true;
    /// Whether scrolling into view counts as having seen the item. Off for a row in a popup.
    bool checkVisibilityInScrollView = true;

protected:
    // An override calls these.
    void Awake() override;
    void OnEnable() override { wasVisibleLastFrame = false; }
    void FixedUpdate() override;
    virtual void OnButtonBuy();
    virtual void OnAfterPurchase();

    virtual bool HasMaxItemCount() const { return false; }
    virtual bool HasMaxUpgradeLevel() const { return false; }
    virtual std::string GetItemSprite() const = 0;
    virtual Color GetItemColor() const { return {1, 1, 1, 1}; }

    std::optional<Costs> CurrentCosts() const { return costs ? costs() : std::nullopt; }
    std::optional<Costs> CurrentUpgradeCosts() const {
        return upgradeCosts ? upgradeCosts() : std::nullopt;
    }
    bool CanAfford(const std::optional<Costs>& price) const;
    /// `onSuccess` is dropped with the row.
    void Purchase(const Costs& price, bool isUpgrade, std::function<void()> onSuccess,
                  std::function<void()> onGoToShop = {});
    void TrackClick();
    void SetBuyButtonShown(bool value);
    void SetBuyButtonInteractable(bool value);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<PopupHelper> popupHelper;
    Inject<ShopController> shopController;
    Inject<TrackingController> trackingController;
    Inject<UnlockHintsController> unlockHintsController;
    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(VuskImage*, image);

private:
    ShopView* FindShopView();

    Inject<AudioController> audioController;
    TEMPLATE_OPTION(VuskButton*, buttonBuyNew);
    TEMPLATE_OPTION(MoneyRewardDisplay*, ticketsCostDisplay);
    TEMPLATE_OPTION(CostDisplay*, coinsCostDisplay);
    TEMPLATE_STATE(bool, isFree);

    CostFunction costs;
    CostFunction upgradeCosts;
    Handle<ShopView> shopView;
    bool wasVisibleLastFrame = false;
};

}  // namespace vusk
