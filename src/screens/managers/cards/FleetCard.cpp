/*
 * Draws the cards of unit types, with the unit's name as the key to its sprite, color and figures
 * in the config. Setting the name, the lock or the level stores the value and runs the virtual
 * `UpdateUI`, so the setters can come in any order. The small card reports clicks, and the large
 * one adds stars, strength and speed.
 */
#include "screens/managers/cards/FleetCard.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"
#include "screens/stats/UnitStatDisplay.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void AbstractFleetCard::SetUnitName(std::string value) {
    unitName = std::move(value);
    UpdateUI();
}

void AbstractFleetCard::SetIsLocked(bool value) {
    Publish(isLocked, value);
    UpdateUI();
}

void AbstractFleetCard::UpdateUI() {
    const UnitConfig* unit = gameConfig->unitsConfig.FindConfig(unitName);
    imageUnit->SetSprite(unit ? unit->unitSprite : "");
    // An unknown name leaves the text and color of the unit shown before.
    if (!unit) return;
    textUnitName->SetTerm("Units/" + unitName);
    if (const UnitTypeConfig* look = gameConfig->unitsConfig.FindConfig(unit->buildingType))
        Publish(unitColor, ToQt(look->pathColor));
}

void FleetCardSmall::Awake() {
    // Adds the card itself to the event, so one handler can serve the whole grid.
    OnClicked.Subscribe(this, [this] { OnClick(*this); });
}

void FleetCard::Awake() {
    SetTakesPointer(false);
    buttonClose->AddOnClickListener(this, [this] { OnButtonClose(); });
}

void FleetCard::SetUnitLevel(int value) {
    unitLevel = value;
    UpdateUI();
}

void FleetCard::SetCardGradientAngle(double degrees) {
    Publish(gradientAngle, degrees);
}

void FleetCard::UpdateUI() {
    AbstractFleetCard::UpdateUI();
    const UnitTypeConfig* look = gameConfig->unitsConfig.FindClassConfig(UnitName());
    if (!look) return;
    // Levels count from 0, so level 0 shows one star and level 2 shows three.
    levelStars->SetCount(unitLevel + 1);
    levelStars->SetBuildingType(look->buildingType);
    unitStrengthDisplay->SetStrength(gameController->GetUnitStrength(unitLevel));
    unitSpeedDisplay->SetSpeed(gameController->GetUnitMovementSpeedUI(UnitName(), unitLevel));
}

}  // namespace vusk

#include "moc_FleetCard.cpp"
