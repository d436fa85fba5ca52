/*
 * Puts a sale to the player and reports sell or cancel through a callback. The base class handles
 * the buttons and the answer, and the two subclasses fill in revenue and icon. They read the scene
 * object during the setter and do not keep it.
 */
#include "screens/popups/PopupSellGear.h"

#include "foundation/config/tables/WorldTables.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerUnit.h"
#include "ui/currency/BuildingOrUnitIcon.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {

void PopupSellGear::Awake() {
    buttonSell->AddOnClickListener(this, [this] { Answer(callbackSell); });
    buttonCancel->AddOnClickListener(this, [this] { Answer(callbackCancel); });
}

void PopupSellGear::SetCallbacks(std::function<void()> sell, std::function<void()> cancel) {
    callbackSell = std::move(sell);
    callbackCancel = std::move(cancel);
}

void PopupSellGear::Answer(const std::function<void()>& callback) {
    // A press while the popup is hiding is ignored, so a sale is reported once.
    if (IsHiding()) return;
    // Calling an empty std::function would throw.
    if (callback) callback();
    Hide();
}

void PopupSellBuilding::SetSceneBuilding(const SceneBuilding& sceneBuilding) {
    moneyDisplay->SetAllRewards(buildingTools->GetSellRevenue(&sceneBuilding).Values());
    buildingOrUnitIcon->SetBuilding(sceneBuilding.playerBuilding->buildingType, true);
}

void PopupSellUnit::SetSceneUnit(const SceneUnit& sceneUnit) {
    moneyDisplay->SetAllRewards(unitTools->GetSellRevenue(&sceneUnit).Values());
    // Without unit data the icon stays as it was, while the revenue is still shown.
    if (const UnitsData* data = sceneUnit.playerUnit->GetData())
        buildingOrUnitIcon->SetUnit(data->unitname);
}

}  // namespace vusk

#include "moc_PopupSellGear.cpp"
