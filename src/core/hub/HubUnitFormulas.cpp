/*
 * Turns upgrade levels into speed, strength and operation time. Overloads that take `UnitsData`
 * look up the level in the given play area and pass it to the overload that does the sum. Speeds
 * share `UpgradedSpeed`, while strength and operation time share the setting behind
 * `DurationDecay`, so changing that setting shifts both.
 */
#include "core/hub/HubUnitFormulas.h"

#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/base/Math.h"
#include "state/records/PlayerOperation.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

constexpr float SpeedGrowthPerLevel = 1.1F;

float Power(float base, int level) {
    return std::pow(base, static_cast<float>(level));
}

}  // namespace

const std::string& HubUnitFormulas::GetUUID(const UnitsData& unitsData) {
    return unitsData.unitname;
}

float HubUnitFormulas::UpgradedSpeed(const std::string& unitName, int unitLevel) const {
    const UnitsData* unitsData = gameConfig->FindUnitData(unitName);
    // A base speed of 10 at level 2 gives 10 * 1.1 * 1.1 = 12.1. Level 0 keeps the base speed, and
    // an unknown name gives 0.
    return unitsData ? Power(SpeedGrowthPerLevel, unitLevel) * unitsData->movementspeed : 0;
}

float HubUnitFormulas::DurationDecay() const {
    return gameSettings->GetFloat("unitUpgradeOpDurationDecay", 0.9F);
}

float HubUnitFormulas::GetUnitMovementSpeed(const UnitsData& unitsData, int playArea) const {
    return GetUnitMovementSpeed(unitsData.unitname,
                                unitUpgradeTools->GetUnitLevel(unitsData, playArea));
}

float HubUnitFormulas::GetUnitMovementSpeed(const std::string& unitName, int unitLevel) const {
    // With the default factor, 12.1 becomes 18.15, while the display version below shows 12.
    return UpgradedSpeed(unitName, unitLevel) * gameSettings->GetFloat("globalUnitSpeed", 1.5F);
}

float HubUnitFormulas::GetUnitMovementSpeedUI(const UnitsData& unitsData, int levelOffset,
                                              int playArea) const {
    return GetUnitMovementSpeedUI(
        unitsData.unitname, unitUpgradeTools->GetUnitLevel(unitsData, playArea) + levelOffset);
}

float HubUnitFormulas::GetUnitMovementSpeedUI(const std::string& unitName, int unitLevel) const {
    return static_cast<float>(Math::Round(UpgradedSpeed(unitName, unitLevel)));
}

float HubUnitFormulas::GetUnitStrength(const UnitsData& unitsData, int levelOffset,
                                       int playArea) const {
    return GetUnitStrength(unitUpgradeTools->GetUnitLevel(unitsData, playArea) + levelOffset);
}

float HubUnitFormulas::GetUnitStrength(int unitLevel) const {
    // The default decay of 0.9 makes strength grow by 2 - 0.9 = 1.1 per level, so level 2 gives
    // 1.21. Levels below 0, which a negative offset can produce, count as 1.
    return unitLevel <= 0 ? 1 : Power(2 - DurationDecay(), unitLevel);
}

double HubUnitFormulas::GetOpDuration(const PlayerOperation* playerOperation) const {
    if (!playerOperation) return 0;
    double duration = playerOperation->duration;
    const OperationsData* operationsData = playerOperation->GetData();
    if (!operationsData) return duration;

    const float secondsPerUnit = gameSettings->GetFloat("bonusOperationsDurations", 5);
    const float decay = DurationDecay();
    for (const std::string& unitName : operationsData->unitsnames) {
        const UnitsData* unitsData = gameConfig->FindUnitData(unitName);
        // A unit missing from the config counts as level 0, which shortens nothing.
        const int level =
            unitsData ? unitUpgradeTools->GetUnitLevel(*unitsData, playerOperation->playArea) : 0;
        // With the defaults, a level 2 unit saves 5 - 5 * 0.81 = 0.95 seconds, so two of them cut
        // 60 to 58.1. With a decay between 0 and 1, each listed name saves less than
        // `secondsPerUnit`, and a name listed twice saves twice.
        duration -= secondsPerUnit - secondsPerUnit * Power(decay, level);
    }
    return duration;
}

}  // namespace vusk
