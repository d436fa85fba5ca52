/*
 * Runs the shop screen by handing work to its tabs: a category's numeric value doubles as its tab
 * index, and GetShopContent turns it into the tab concerned. Opening a tab refreshes the title,
 * may offer an account after a tap, and commits the unlocks that rows have reported as seen. A
 * change of purchase state in one store tab refreshes all three of them. The title and the
 * tutorial step need a loaded game and are skipped without one.
 */
#include "backend/shop/ShopView.h"

#include "backend/account/BackendPlayerManager.h"
#include "backend/shop/ShopController.h"
#include "backend/shop/items/ShopItem.h"
#include "backend/shop/tabs/ShopContentBuildings.h"
#include "backend/shop/tabs/ShopContentBundles.h"
#include "backend/shop/tabs/ShopContentUnits.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Localization.h"
#include "progression/hints/UnlockHintsController.h"
#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/main/MainView.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialTasks.h"
#include "ui/kit/TabMenu.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitTools.h"

namespace vusk {

namespace {

constexpr double Top = 1;

// Positions run from 1 at the top of the list downwards, so they must fall in the order of
// BuildingTypes. Firestation comes first there and takes the default.
double ScrollPositionOf(BuildingType buildingType) {
    switch (buildingType) {
    case BuildingType::Hospital: return 0.7;
    case BuildingType::Policestation: return 0.4;
    case BuildingType::Workshop: return 0.1;
    default: return Top;
    }
}

/// A little ahead of an even spread, which keeps the row near the top of the list.
double ScrollPositionOfRow(int index, int count) {
    // A single row would divide zero by zero below. With 5 rows, index 2 is halfway (0.5), which
    // the factors stretch to 0.5625, giving a position of 0.4375.
    if (count == 1) return Top;
    return Top - static_cast<float>(index) / static_cast<float>(count - 1) / 0.8F * 0.9F;
}

}  // namespace

void ShopView::Awake() {
    tabMenu->OnTabOpened.Subscribe(this, &ShopView::OnTabOpened);
    for (VuskButton* button : {buttonEMeralds, buttonCurrencies})
        button->AddOnClickListener(this, [this] { popupHelper->ShowResourcesHelp(); });
    for (ShopContentBackendItems* tab : StoreTabs())
        tab->OnPurchaseInProgressChanged.Subscribe(this, [this] {
            for (ShopContentBackendItems* each : StoreTabs()) each->ForceUpdateUI();
        });
    // The title depends on whether the buildings tab is offering a new area, which can change
    // without a tab being opened.
    contentBuildings->OnBuildAreaChanged.Subscribe(this, &ShopView::UpdateUICategoryTitle);
}

void ShopView::OnEnable() {
    if (gameController->IsGameLoaded())
        TutorialTasks::Complete(Tutorial3Task::_4_OpenShopForFirstBuilding);
}

// Rows only report unlocks as seen while they scroll past; they are committed here and on each
// change of tab.
void ShopView::OnHide() {
    unlockHintsController->CommitSeenUnlocks();
}

// Tabs

void ShopView::ChangeToTab(ShopItemCategory category) {
    tabMenu->ForceChangeTo(static_cast<int>(category), true);
}

ShopTabContent& ShopView::GetShopContent(ShopItemCategory category) const {
    switch (category) {
    case ShopItemCategory::Bundles: return *contentBundles;
    case ShopItemCategory::Buildings: return *contentBuildings;
    case ShopItemCategory::Units: return *contentUnits;
    case ShopItemCategory::Avatar: return *contentAvatars;
    case ShopItemCategory::Currencies: return *contentCurrencies;
    }
    // Reached only by a value outside the enum, such as one cast from a bad index. The bundles tab
    // stands in because a reference has to be returned.
    Log::Error("Not implemented for category {}", category);
    return *contentBundles;
}

// The tabs whose rows are bought through the backend's store. Buildings and units are not among
// them, so purchase progress never reaches those two.
std::array<ShopContentBackendItems*, 3> ShopView::StoreTabs() const {
    return {contentAvatars, contentBundles, contentCurrencies};
}

void ShopView::OnTabOpened(int index, bool fromUserTap) {
    UpdateUICategoryTitle();
    const auto category = static_cast<ShopItemCategory>(index);
    // ChangeToTab counts as a tap, so being sent to the currencies tab from elsewhere in the game
    // can also bring up the offer.
    if (fromUserTap &&
        (category == ShopItemCategory::Bundles || category == ShopItemCategory::Currencies))
        OfferAccountOnce();
    unlockHintsController->CommitSeenUnlocks();
}

void ShopView::OfferAccountOnce() {
    const auto& saveGame = gameController->GetSaveGame();
    // The exchange must stay last: it sets the flag as it reads it, and short-circuiting keeps it
    // from running for a signed-in player or without a save game. Moved forward, it would use up
    // the one offer for players who never saw it.
    if (playerManager->IsSignedInWithApple() || playerManager->IsSignedInWithGoogle() ||
        !saveGame || std::exchange(saveGame->isOptionalRegistrationHintShown, true))
        return;
    if (auto* popup = popupHelper->ShowOptionalUserAccount())
        popup->SetCallback(Guard(this, [this](bool wantsAccount) {
            if (wantsAccount) gameController->GetMainView()->OpenSettingsFromShop();
        }));
}

void ShopView::UpdateUICategoryTitle() {
    if (!gameController->IsGameLoaded()) return;
    if (contentBuildings->IsBuildNewArea())
        return textTitle->SetText(Localization::Translate("Shop/Buy a new area"));

    const int index = tabMenu->TabIndex();
    // For an index without a title, value() gives an empty string instead of failing. The count
    // suffix is still appended then.
    const QString term = categoryTitles.value(index);
    textTitle->SetText((term.isEmpty() ? "" : Localization::Translate(term.toStdString())) +
                       FindCountSuffix(static_cast<ShopItemCategory>(index)));
}

std::string ShopView::FindCountSuffix(ShopItemCategory category) const {
    if (category == ShopItemCategory::Units) {
        const int units = unitTools->GetTotalUnitCount();
        const int capacity = buildingUpgradeTools->GetTotalBuildingCapacity();
        if (capacity < units)
            Log::Warning(
                "Capping units for display. This should only happen when a building is "
                "currently in inventory for relocation.");
        // With 12 units and room for 10 this shows " (10/10)", and with 7 units " (7/10)".
        return fmt::format(" ({}/{})", std::min(units, capacity), capacity);
    }
    if (category == ShopItemCategory::Buildings) {
        const int count =
            buildingTools->GetTotalBuildingCount(shopController->SelectedPlayArea(), true);
        // Buildings show a count only once the selected play area holds exactly the maximum: 8 of
        // 8 gives " (8/8)", while 7 of 8 adds nothing.
        if (count == buildingTools->GetMaxBuildingCount()) return fmt::format(" ({0}/{0})", count);
    }
    return {};
}

// Rows

void ShopView::ScrollTo(ShopItemCategory category, BuildingType buildingType) {
    // The fixed positions are laid out by building type, which means nothing in the other tabs.
    if (category != ShopItemCategory::Units && category != ShopItemCategory::Buildings)
        return Log::Error("Not implemented for {}", category);
    GetShopContent(category).ScrollTo(ScrollPositionOf(buildingType));
}

void ShopView::ScrollToUnit(const UnitsData* unitsData) {
    if (!unitsData) return Log::Error("unitsData == null. Cannot scroll to unit.");
    const int count = contentUnits->FindItemCount();
    // Also keeps the division in ScrollPositionOfRow away from an empty list.
    if (count <= 0) return Log::Error("itemsCount <= 0. Cannot scroll to unit.");
    contentUnits->ScrollTo(
        ScrollPositionOfRow(contentUnits->FindItemIndex(unitsData->unitname), count));
}

void ShopView::ShowUpgradeUnit(const UnitsData& data, int playArea) {
    contentUnits->ShowUpgrade(data, playArea);
}

// Judges a row by its vertical centre, measured in the scroll area's coordinates. A row 100 high
// whose top is 40 above the area has its centre at 10 and counts as visible; at 60 above, the
// centre is at -10 and it does not.
bool ShopView::IsVisibleInScrollView(const ShopItem& shopItem) const {
    const double y = shopItem.mapToItem(scrollArea, {0, shopItem.height() / 2}).y();
    return shopItem.IsActiveAndEnabled() && y >= 0 && y <= scrollArea->height();
}

void ShopView::TrackShopItemPurchase(const ShopItem& shopItem) {
    // Category and id are copied because the row may be gone when this runs some frames later. The
    // index and page view are looked up only then, and the guard drops the call if the view itself
    // has gone.
    const auto track = [this, category = shopItem.Category(), id = shopItem.Id()] {
        trackingController->TrackShopItemClick(id, GetShopContent(category).FindItemIndex(id), "",
                                               shopController->CurrentPageViewId());
    };
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, Guard(this, track));
}

void ShopView::SetPurchaseInProgress(bool value, const std::string& itemId) {
    // The id does not tell which tab sells the item, so each store tab is told.
    for (ShopContentBackendItems* tab : StoreTabs()) tab->SetPurchaseInProgress(value, itemId);
}

void ShopView::OnPurchaseCompleted(bool success, const std::string& itemId) {
    for (ShopContentBackendItems* tab : StoreTabs()) tab->OnPurchaseCompleted(success, itemId);
}

void ShopView::SetAvatarOneTimePurchase(const std::string& id) {
    contentAvatars->SetOneTimePurchase(id);
}

void ShopView::SetBundleOneTimePurchase(const std::string& id) {
    contentBundles->SetOneTimePurchase(id);
}

}  // namespace vusk

#include "moc_ShopView.cpp"
