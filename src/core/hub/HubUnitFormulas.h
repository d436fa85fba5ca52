#pragma once

#include <string>

#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class IGameSettings;
class UnitUpgradeTools;
struct PlayerOperation;
struct UnitsData;

/// The side of `GameController` that says what a unit type's upgrade level is worth. A
/// `levelOffset` of 1 previews the next level.
class HubUnitFormulas {
public:
    /// What identifies a unit type in the upgrade rules.
    static const std::string& GetUUID(const UnitsData& unitsData);

    float GetUnitMovementSpeed(const UnitsData& unitsData, int playArea) const;
    float GetUnitMovementSpeed(const std::string& unitName, int unitLevel) const;
    /// The whole number shown to the player; it leaves the global speed factor out.
    float GetUnitMovementSpeedUI(const UnitsData& unitsData, int levelOffset, int playArea) const;
    float GetUnitMovementSpeedUI(const std::string& unitName, int unitLevel) const;
    float GetUnitStrength(const UnitsData& unitsData, int levelOffset, int playArea) const;
    float GetUnitStrength(int unitLevel) const;

    /// In seconds, shortened by the upgrades of the units it needs. 0 without an operation.
    double GetOpDuration(const PlayerOperation* playerOperation) const;

private:
    float UpgradedSpeed(const std::string& unitName, int unitLevel) const;
    float DurationDecay() const;

    Inject<GameConfig> gameConfig;
    Inject<IGameSettings> gameSettings;
    Inject<UnitUpgradeTools> unitUpgradeTools;
};

}  // namespace vusk
