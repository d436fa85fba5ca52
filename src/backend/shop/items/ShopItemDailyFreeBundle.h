#pragma once

#include "backend/shop/items/ShopItemBackendItem.h"

namespace vusk {

class IMobileAds;
class IRewardsController;

/// The row of the emeralds that a rewarded ad earns once a day.
class ShopItemDailyFreeBundle : public ShopItemBundle {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string Id() const override;
    void UpdateUI() override;

    /// Whether or not the ad was watched to its end.
    Event<> OnAfterShowVideoAd;

private:
    void OnEnable() override;
    void OnButtonBuy() override;
    std::string GetItemSprite() const override { return sprite.toStdString(); }
    bool HasCustomActivation() const override { return true; }

    Routine WatchAdAvailability();
    void UpdateButton();
    void OnVideoAdEnded(bool success);

    Inject<IMobileAds> mobileAds;
    Inject<IRewardsController> rewardsController;
    TEMPLATE_FIELD(QString, sprite);
    TEMPLATE_STATE(bool, isAdLoading);
};

}  // namespace vusk
