#pragma once

#include <optional>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "state/economy/Costs.h"

namespace vusk {

class AchievementController;
class GameConfig;
class GameController;
class IGameSettings;
class OperationsController;
class PopupHelper;
struct PlayerOperation;

/// The combo meter. Solved priority operations fill its bar, a full bar raises its level, and every
/// finished operation draws a bonus from the level's pot. It starts over every few days.
class ComboController : public Owner {
public:
    void Initialize();
    void Tick();

    // Both read as 0 until a save game is loaded, and are set to their maximum at most.
    int ComboLevel() const;
    void SetComboLevel(int value);
    int ComboXP() const;
    void SetComboXP(int value);

    int MaxComboLevel() const;
    int MaxComboXP() const;
    bool IsFirstComboLevel() const { return ComboLevel() == 0; }
    bool IsMaxLevel() const { return ComboLevel() >= MaxComboLevel(); }

    int ComboExpirationDays() const;
    DateTime ExpirationDate() const;
    /// The first period begins with the first priority operation.
    bool IsExpirationDateSet() const { return ExpirationDate() != DateTime{}; }
    bool IsDisplayVisible() const { return isDisplayVisible; }

    /// None when the level's pot is empty.
    std::optional<CurrencyWithAmount> ComputeBonus(const PlayerOperation& op) const;

    // Cheats.
    void DebugIncrementXP() { OnPrioOpSolved(); }
    void DebugReset() { ResetProgress(); }
    /// Does nothing.
    void DebugExpireSoon() {}

    Event<> OnLevelChanged;
    Event<> OnLevelUp;
    Event<> OnXPChanged;
    Event<> OnExpirationChanged;
    Event<> OnDisplayVisibilityChanged;

private:
    void FillPotTables();
    void OnGameLoaded();
    void UpdateVisibility();
    void OnPrioOpSpawned();
    void OnPrioOpSolved();
    void LevelUp();
    void CheckExpiration();
    void StartNewPeriod();
    void ResetProgress();

    Inject<AchievementController> achievementController;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;

    /// By level: each currency as often as its chance in percent.
    std::vector<std::vector<CurrencyType>> potTables;
    double timeRealLastExpirationCheck = 0;
    bool isGameLoaded = false;
    bool isDisplayVisible = false;
};

}  // namespace vusk
