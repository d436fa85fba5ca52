/*
 * Shows a unit's strength, speed, level and picture on top of the countdown block. Set computes
 * the figures for one play area and stores them; UpdateUI only writes the stored figures out, so
 * they stay as they are until Set runs again.
 */
#include "screens/stats/UnitStatDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Math.h"
#include "screens/stats/GearLook.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

// Takes a fraction: 0.25 is shown as 25%.
void UnitStrengthDisplay::SetStrength(double strength) {
    textStrength->SetText(fmt::format("{}%", Math::RoundToInt(100 * strength)));
}

void UnitSpeedDisplay::SetSpeed(float kilometersPerHour) {
    const bool isMetric = gameController->IsMetricDisplayUnits();
    // Metric speeds keep their decimals, so 62.5 stays 62.5, while miles are rounded to a whole
    // number.
    textSpeed->SetText(isMetric ? fmt::format("{}", kilometersPerHour)
                                : std::to_string(Math::RoundToInt(kilometersPerHour * KmToMile)));
    textSpeedUnits->SetTerm(isMetric ? "kmh" : "mph");
}

void UnitStatDisplay::Set(const UnitsData& data, int playArea) {
    // Keeps the address and not a copy, so the data must live for as long as UpdateUI may read it.
    unitsData = &data;
    strength = gameController->GetUnitStrength(data, 0, playArea);
    speed = gameController->GetUnitMovementSpeedUI(data, 0, playArea);
    // The tools count levels from 0 and the display from 1, so level 0 is shown as 1.
    level = unitUpgradeTools->GetUnitLevel(data, playArea) + 1;
    SetSprite(GearLook::Sprite(&data));
}

void UnitStatDisplay::UpdateUI() {
    StatDisplayWithTime::UpdateUI();
    textLevel->SetText(std::to_string(level));
    unitStrengthDisplay->SetStrength(strength);
    unitSpeedDisplay->SetSpeed(speed);
    unitIcon->SetSprite(sprite);
    // A base class setter can cause a redraw before Set has supplied a unit; colours and name are
    // then left alone.
    if (unitsData) {
        GearLook::Tint(unitColorElements, unitsData->buildingtype);
        if (textUnitTypeName) textUnitTypeName->SetTerm("Units/" + unitsData->unitname);
    }
    if (levelStars) levelStars->SetCount(level);
}

}  // namespace vusk

#include "moc_UnitStatDisplay.cpp"
