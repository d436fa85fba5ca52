#pragma once

#include <QStringList>
#include <array>

#include "backend/shop/ShopItemCategory.h"
#include "state/records/BuildingType.h"
#include "ui/views/VuskView.h"

namespace vusk {

class BackendPlayerManager;
class BuildingTools;
class BuildingUpgradeTools;
class CoroutineRunner;
class GameController;
class PopupHelper;
class ShopContentAvatars;
class ShopContentBackendItems;
class ShopContentBuildings;
class ShopContentBundles;
class ShopContentCurrencies;
class ShopContentUnits;
class ShopController;
class ShopItem;
class ShopTabContent;
class TabMenu;
class TrackingController;
class UnitTools;
class UnlockHintsController;
class VuskButton;
class VuskText;
struct UnitsData;

/// The shop screen: a tab for each `ShopItemCategory`, in that order. It passes the rest of the
/// game's requests on to the tab that they concern.
class ShopView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the shop offers, in the order in which it lists buildings and their units.
    static constexpr std::array BuildingTypes{BuildingType::Firestation, BuildingType::Hospital,
                                              BuildingType::Policestation, BuildingType::Workshop};

    /// Counts as a tap on the tab.
    void ChangeToTab(ShopItemCategory category);
    void ChangeToEmeraldsTab() { ChangeToTab(ShopItemCategory::Currencies); }
    ShopTabContent& GetShopContent(ShopItemCategory category) const;
    ShopContentBuildings& ContentBuildings() const { return *contentBuildings; }

    void ScrollUnitsTo(BuildingType buildingType) {
        ScrollTo(ShopItemCategory::Units, buildingType);
    }
    void ScrollBuildingsTo(BuildingType buildingType) {
        ScrollTo(ShopItemCategory::Buildings, buildingType);
    }
    void ScrollTo(ShopItemCategory category, BuildingType buildingType);
    void ScrollToUnit(const UnitsData* unitsData);
    /// Also while the shop is closed.
    void ShowUpgradeUnit(const UnitsData& data, int playArea);

    bool IsVisibleInScrollView(const ShopItem& shopItem) const;
    void TrackShopItemPurchase(const ShopItem& shopItem);

    // For real-money purchases that the app store settles later.
    void SetPurchaseInProgress(bool value, const std::string& itemId);
    void OnPurchaseCompleted(bool success, const std::string& itemId);
    // For what was bought in a promotion.
    void SetAvatarOneTimePurchase(const std::string& id);
    void SetBundleOneTimePurchase(const std::string& id);

private:
    void Awake() override;
    void OnEnable() override;
    void OnHide() override;

    std::array<ShopContentBackendItems*, 3> StoreTabs() const;
    void OnTabOpened(int index, bool fromUserTap);
    void OfferAccountOnce();
    void UpdateUICategoryTitle();
    std::string FindCountSuffix(ShopItemCategory category) const;

    Inject<BackendPlayerManager> playerManager;
    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<PopupHelper> popupHelper;
    Inject<ShopController> shopController;
    Inject<TrackingController> trackingController;
    Inject<UnitTools> unitTools;
    Inject<UnlockHintsController> unlockHintsController;
    TEMPLATE_FIELD(TabMenu*, tabMenu);
    TEMPLATE_FIELD(VuskText*, textTitle);
    /// A term for each tab.
    TEMPLATE_FIELD(QStringList, categoryTitles);
    TEMPLATE_FIELD(QQuickItem*, scrollArea);
    TEMPLATE_FIELD(ShopContentBundles*, contentBundles);
    TEMPLATE_FIELD(ShopContentBuildings*, contentBuildings);
    TEMPLATE_FIELD(ShopContentUnits*, contentUnits);
    TEMPLATE_FIELD(ShopContentAvatars*, contentAvatars);
    TEMPLATE_FIELD(ShopContentCurrencies*, contentCurrencies);
    TEMPLATE_FIELD(VuskButton*, buttonEMeralds);
    TEMPLATE_FIELD(VuskButton*, buttonCurrencies);
};

}  // namespace vusk
