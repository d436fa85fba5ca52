/*
 * Shows a unit's call name, type name and picture, and refreshes them after a rename.
 * SetPlayerUnit must supply the unit first, as UpdateUI does nothing without one. Displaying a
 * unit can also change it, because a missing call name is made up here and stored in the unit.
 */
#include "screens/panels/unit/UnitSelectionDisplay.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/engine/Random.h"
#include "progression/profile/PlayerStatsController.h"
#include "screens/naming/PopupSetUnitName.h"
#include "screens/stats/GearLook.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/TutorialControls.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

// Both bounds are included, so a generated number has four digits.
constexpr int FirstCallNumber = 1000;
constexpr int LastCallNumber = 9999;

}  // namespace

void UnitSelectionDisplay::Awake() {
    TutorialControls::Bind(*buttonSetUnitName, UserInteraction::UnitCommandsSetName, this, [this] {
        // The popup may fail to open, in which case there is nothing to listen to.
        if (auto* popup = popupHelper->ShowSetUnitName())
            popup->OnNameChanged.Subscribe(this, &UnitSelectionDisplay::OnNameChanged);
    });
}

void UnitSelectionDisplay::SetPlayerUnit(std::shared_ptr<PlayerUnit> value) {
    playerUnit = std::move(value);
    UpdateUI();
}

void UnitSelectionDisplay::OnNameChanged() {
    UpdateUI();
    playerStatsController->AfterUnitNameChanged();
}

void UnitSelectionDisplay::UpdateUI() {
    if (!playerUnit) return;
    // An absent name and an empty one are treated alike. The new name is the localized short name
    // followed directly by a number, and since it is written to the unit, later updates find it
    // and do not roll again. The upper bound is raised by one because Range excludes it: 10000
    // makes 9999 possible.
    if (playerUnit->callName.value_or("").empty())
        playerUnit->callName =
            fmt::format("{0}{1}", VuskExtensions::Localize(playerUnit->Unitshortname(), "Units"),
                        Random::Range(FirstCallNumber, LastCallNumber + 1));
    SetSelectionName(*playerUnit->callName);
    SetSelectionDescription(VuskExtensions::Localize(playerUnit->Unitname(), "Units"));
    const UnitsData* data = playerUnit->GetData();
    icon->SetSprite(GearLook::Sprite(data));
    // The tint needs the building type, so a unit without data keeps the frame's present colour.
    if (data) GearLook::Tint(*frame, data->buildingtype);
}

}  // namespace vusk

#include "moc_UnitSelectionDisplay.cpp"
