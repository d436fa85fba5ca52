#pragma once

#include "platform/base/Color.h"
#include "state/economy/Costs.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class BuildingOrUnitIcon;
class MoneyRewardDisplay;
class VuskButton;
class VuskImage;
enum class ShopItemCategory;

/// Asks before a purchase or an upgrade. It only reports the answer, once; the caller pays.
class PopupConfirmPurchase : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCosts(Costs value);
    void SetSprite(std::string value);
    void SetIconColor(Color value);
    void SetIsUpgrade(bool value);
    /// Buildings and units get their framed picture, all else a plain one.
    void SetShopItemCategory(ShopItemCategory value);

    Event<bool> OnResult;

private:
    void Awake() override;
    void UpdateUI();
    void Answer(bool isConfirmed);

    TEMPLATE_FIELD(MoneyRewardDisplay*, costsDisplay);
    TEMPLATE_FIELD(VuskImage*, imageItem);
    TEMPLATE_FIELD(BuildingOrUnitIcon*, buildingOrUnitIcon);
    TEMPLATE_FIELD(QQuickItem*, textPurchaseRightAligned);
    TEMPLATE_FIELD(QQuickItem*, textUpgradeRightAligned);
    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(VuskButton*, buttonCancel);
    TEMPLATE_STATE(bool, isFree);
    TEMPLATE_STATE(bool, isUpgrade);

    std::optional<Costs> costs;
    std::string sprite;
    Color iconColor{1, 1, 1, 1};
};

}  // namespace vusk
