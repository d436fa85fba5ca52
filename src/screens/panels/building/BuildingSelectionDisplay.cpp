/*
 * Describes one building by name, address and a tinted picture. The record is kept as a shared
 * pointer, because the texts are drawn again later, when the player renames the building or the
 * language changes, without the panel passing it in anew.
 */
#include "screens/panels/building/BuildingSelectionDisplay.h"

#include "map/location/LocationHelper.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Localization.h"
#include "screens/naming/PopupSetBuildingName.h"
#include "screens/stats/GearLook.h"
#include "state/records/PlayerBuilding.h"
#include "tutorial/TutorialControls.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void BuildingSelectionDisplay::Awake() {
    TutorialControls::Bind(
        *buttonSetBuildingName, UserInteraction::BuildingCommandsSetName, this, [this] {
            // The popup may not open, and then there is nothing to subscribe to.
            if (auto* popup = popupHelper->ShowSetBuildingName())
                popup->OnNameChanged.Subscribe(this, &BuildingSelectionDisplay::UpdateUI);
        });
    // A building without a call name is named by a word of the language.
    Localization::OnLanguageChanged().Subscribe(this, &BuildingSelectionDisplay::UpdateUI);
}

void BuildingSelectionDisplay::SetPlayerBuilding(std::shared_ptr<PlayerBuilding> value) {
    playerBuilding = std::move(value);
    UpdateUI();
}

void BuildingSelectionDisplay::UpdateUI() {
    // A language change can arrive before the first building has been set.
    if (!playerBuilding) return;
    const std::string callName = playerBuilding->callName.value_or("");
    SetSelectionName(callName.empty() ? playerBuilding->LocalizedName() : callName);
    SetSelectionDescription(Address());
    icon->SetSprite(GearLook::Sprite(playerBuilding->buildingType));
    GearLook::Tint(*frame, playerBuilding->buildingType);
}

// City "Bonn" with street "Mill Road" gives "Bonn, Mill Road"; the city alone gives "Bonn". A
// street without a city goes through the location helper, which also receives the building.
std::string BuildingSelectionDisplay::Address() const {
    const std::string city = playerBuilding->cityName.value_or("");
    const std::string street = playerBuilding->streetName.value_or("");
    if (street.empty()) return city;
    const std::string address{Text::Trim(
        city.empty() ? locationHelper->VerifyStreetDisplayName(street, playerBuilding.get())
                     : city + ", " + street)};
    return address.empty() ? city : address;
}

}  // namespace vusk

#include "moc_BuildingSelectionDisplay.cpp"
