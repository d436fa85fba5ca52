/*
 * Declares the bundles tab, which extends the store rows of its base class with one daily row and
 * the animation that removes it.
 */
#pragma once

#include "backend/shop/tabs/ShopContentBackendItems.h"
#include "platform/engine/Tween.h"

namespace vusk {

class FrameRateController;
class ShopItemDailyFreeBundle;

/// The tab of bundles, under the daily free one while that is unclaimed.
class ShopContentBundles : public ShopContentBackendItems {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory ItemCategory() const override { return ShopItemCategory::Bundles; }
    void OnEnter() override;
    bool HasUnclaimedDailyFreeBundle() const;

private:
    void CreateShopItems() override;
    void UpdateDailyRow();
    void CollapseDailyRow();

    Inject<FrameRateController> frameRateController;
    TEMPLATE_FIELD(QQmlComponent*, dailyRowTemplate);

    ShopItemDailyFreeBundle* dailyFreeBundle = nullptr;
    // Compared with the present state in UpdateDailyRow: true before and false now means claimed
    // during this visit.
    bool wasUnclaimedOnEnter = false;
    // Kept so that a later update can finish the running animation.
    TweenHandle collapse;
};

}  // namespace vusk
