/*
 * Fills and places the bubble that names a missing unit or building, and opens the shop at the
 * right spot. SetUnitData chooses between the two pictures, and GoToShop chooses the shop
 * category. While enabled, the bubble listens for a lifted finger and dismisses itself, so work
 * that must outlast it runs on the shared coroutine runner.
 */
#include "screens/panels/operation/OverlayProgressionUnitRequirement.h"

#include "backend/shop/ShopItemCategory.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/ItemExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "screens/panels/building/BuildingDisplay.h"
#include "screens/stats/UnitDisplay.h"
#include "ui/kit/VuskButton.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

namespace {

// A free function with its arguments by value: it touches nothing of the overlay, which may be
// dismissed before it resumes. The unit data must outlive the wait.
Routine ScrollShopNextFrame(ShopItemCategory category, BuildingType buildingType,
                            const UnitsData* unitData) {
    // The shop has just been asked to open, so the search for its view waits a frame. It also
    // accepts an inactive view and gives up quietly if there is none.
    co_await Frames{1};
    auto* shop = FindInScene<ShopView>(Inactive::Include);
    if (!shop) co_return;
    if (category == ShopItemCategory::Units) shop->ScrollToUnit(unitData);
    else shop->ScrollTo(category, buildingType);
}

}  // namespace

void OverlayProgressionUnitRequirement::OnInitialize() {
    // The shop opens before the event fires, so listeners run after the jump has been requested.
    buttonShop->AddOnClickListener(this, [this] {
        if (goToShopOnButtonClick) GoToShop();
        OnButtonShopClicked();
    });
}

void OverlayProgressionUnitRequirement::OnEnable() {
    StartRoutine(ListenFromNextFrame());
}

Routine OverlayProgressionUnitRequirement::ListenFromNextFrame() {
    // Skips the current frame, so that the lift of the very tap that opened the bubble does not
    // close it again.
    co_await Frames{1};
    fingers->OnFingerUp.Subscribe(this, &OverlayProgressionUnitRequirement::Dismiss);
}

void OverlayProgressionUnitRequirement::OnDisable() {
    fingers->OnFingerUp.Unsubscribe(this);
}

void OverlayProgressionUnitRequirement::SetUnitData(const UnitsData* value) {
    unitData = value;
    if (!unitData) return;
    // Must come before HasRequiredBuilding and GetBuildingType, since both work from this name and
    // not from unitData.
    unitName = unitData->unitname;
    if (const UnitTypeConfig* look = gameConfig->unitsConfig.FindClassConfig(unitName))
        VuskExtensions::SetColor(imagesFrame, look->mainColor);

    // The unit is offered only if its building stands and it is unlocked. If either fails, the
    // building is shown with the level the unit needs.
    const bool isForSale = HasRequiredBuilding() && unitTools->IsUnlocked(*unitData);
    unitDisplay->SetActive(isForSale);
    buildingDisplay->SetActive(!isForSale);
    if (isForSale) {
        unitDisplay->SetLevel(1);
        unitDisplay->SetUnitName(unitName);
    } else {
        buildingDisplay->SetBuildingType(GetBuildingType());
        // Levels count from zero here but are displayed from one: a minimum of 2 appears as level
        // 3.
        buildingDisplay->SetLevel(unitUpgradeTools->GetMinBuildingLevelForUnit(*unitData) + 1);
    }
}

// Always yields a type: Hospital stands in when no unit is set or the config knows no building for
// its name.
BuildingType OverlayProgressionUnitRequirement::GetBuildingType() const {
    if (unitName.empty()) return BuildingType::Hospital;
    return gameConfig->GetBuildingTypeFrom(unitName).value_or(BuildingType::Hospital);
}

bool OverlayProgressionUnitRequirement::HasRequiredBuilding() const {
    return !unitName.empty() &&
           buildingTools->HasBuiltBuilding(GetBuildingType(),
                                           playAreasController->LastValidSelectedPlayArea());
}

void OverlayProgressionUnitRequirement::SetPosition(QPointF onCanvas) {
    // An item's position is relative to its parent, so the canvas point is converted first. The
    // overlay needs a parent by then.
    setPosition(parentItem()->mapFromItem(&Inject<Stage>()->Canvas(), onCanvas));
}

void OverlayProgressionUnitRequirement::GoToShop() {
    const auto category =
        HasRequiredBuilding() ? ShopItemCategory::Units : ShopItemCategory::Buildings;
    gameController->GetMainView()->OpenShop(category, shopReason);
    coroutineRunner->StartRoutine(ScrollShopNextFrame(category, GetBuildingType(), unitData));
}

}  // namespace vusk

#include "moc_OverlayProgressionUnitRequirement.cpp"
