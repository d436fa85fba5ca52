/*
 * Keeps the combo level and the points in its bar in the save game and turns the level into
 * bonuses. A solved priority operation adds a point, and a full bar raises the level. Tick looks
 * for an expired period at intervals, and StartNewPeriod then sets a new date and puts both values
 * back to 0. ComputeBonus draws from pots that Initialize builds out of the config, so Initialize
 * has to run first.
 */
#include "world/bonuses/ComboController.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CheckInterval.h"
#include "foundation/util/NumberExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "progression/achievements/AchievementController.h"
#include "progression/mastery/PopupChallengeReset.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

/// Seconds of real time.
constexpr float ExpirationCheckInterval = 10;
constexpr float PotSize = 100;

}  // namespace

void ComboController::Initialize() {
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { OnGameLoaded(); });
    // Dated back by a whole interval, so that the first check needn't wait for one to pass.
    timeRealLastExpirationCheck = Time::Real() - ExpirationCheckInterval;
    FillPotTables();
}

// The index in potTables is the level, so a level without a config still gets its empty pot. Level
// 0 has one whatever the setting says, which keeps the range of the clamp in ComputeBonus valid.
void ComboController::FillPotTables() {
    for (int level = 0; level <= std::max(MaxComboLevel(), 0); ++level) {
        std::vector<CurrencyType>& pot = potTables.emplace_back();
        const ComboConfig* config = gameConfig->FindComboConfig(level);
        if (!config) continue;
        // A probability of 0.25 puts 25 copies into the pot. One of 0.004 rounds to none, so that
        // currency is never drawn.
        for (const ComboPotEntry& entry : config->potTable)
            std::fill_n(std::back_inserter(pot), Math::RoundToInt(entry.probability * PotSize),
                        entry.currency);
    }
}

void ComboController::OnGameLoaded() {
    OnLevelChanged();
    UpdateVisibility();
    operationsController->OnPrioOpSpawned.Subscribe(this, &ComboController::OnPrioOpSpawned);
    operationsController->OnPrioOpSolved.Subscribe(this, &ComboController::OnPrioOpSolved);
    isGameLoaded = true;
}

void ComboController::Tick() {
    if (isGameLoaded)
        VuskTools::CheckInterval(timeRealLastExpirationCheck, ExpirationCheckInterval,
                                 [this] { CheckExpiration(); });
}

int ComboController::ComboLevel() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame ? saveGame->comboLevel : 0;
}

// Needs a loaded save game, unlike the getter. The event is raised even if the level stays the
// same.
void ComboController::SetComboLevel(int value) {
    gameController->GetSaveGame()->comboLevel = std::min(value, MaxComboLevel());
    OnLevelChanged();
}

int ComboController::ComboXP() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame ? saveGame->comboXP : 0;
}

void ComboController::SetComboXP(int value) {
    gameController->GetSaveGame()->comboXP = std::min(value, MaxComboXP());
    OnXPChanged();
}

int ComboController::MaxComboLevel() const {
    return gameSettings->GetInt("comboMeterLevelMax", 7);
}

int ComboController::MaxComboXP() const {
    return gameSettings->GetInt("comboMeterXPMaxNoPenalty", 7);
}

int ComboController::ComboExpirationDays() const {
    return gameSettings->GetInt("comboMeterExpirationDays", 4);
}

DateTime ComboController::ExpirationDate() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame ? saveGame->comboExpiration : DateTime{};
}

void ComboController::UpdateVisibility() {
    isDisplayVisible = gameController->GetSaveGame()->hasFirstPrioOp;
    OnDisplayVisibilityChanged();
}

void ComboController::OnPrioOpSpawned() {
    SaveGame& saveGame = *gameController->GetSaveGame();
    if (!saveGame.hasFirstPrioOp) StartNewPeriod();
    saveGame.hasFirstPrioOp = true;
    UpdateVisibility();
}

// With a maximum of 7 points, the seventh fills the bar and raises the level at once. On the
// highest level the bar stays full, and further operations change nothing.
void ComboController::OnPrioOpSolved() {
    const auto isBarFull = [this] { return ComboXP() >= MaxComboXP(); };
    if (!IsMaxLevel() || !isBarFull()) SetComboXP(ComboXP() + 1);
    if (isBarFull() && !IsMaxLevel()) LevelUp();
}

void ComboController::LevelUp() {
    SetComboLevel(ComboLevel() + 1);
    // On the highest level the bar is left full instead of being emptied.
    if (!IsMaxLevel()) SetComboXP(0);
    OnLevelUp();

    SaveGame& saveGame = *gameController->GetSaveGame();
    // Climbing back after a reset doesn't count for the achievement again: with a record of 3, the
    // next step that counts is level 4.
    if (saveGame.comboLevel <= saveGame.highestComboLevel) return;
    achievementController->Increment(AchievementTask::ReachComboLevelX, 1);
    saveGame.highestComboLevel = saveGame.comboLevel;
}

void ComboController::CheckExpiration() {
    if (!IsExpirationDateSet() || VuskDateTime::UtcNow() <= ExpirationDate()) return;
    // The popup has to get its level before StartNewPeriod resets it. During the main tutorial the
    // period starts over without a popup.
    if (gameController->IsMainTutorialFinished())
        if (auto* popup = popupHelper->ShowPopupChallengeReset())
            popup->SetComboLevel(ComboLevel());
    StartNewPeriod();
}

void ComboController::StartNewPeriod() {
    // Counted from now, not from the old date. A player who returns after ten days gets one reset,
    // not one for each period missed.
    gameController->GetSaveGame()->comboExpiration =
        VuskDateTime::UtcNow().AddDays(ComboExpirationDays());
    ResetProgress();
    OnExpirationChanged();
}

void ComboController::ResetProgress() {
    SetComboLevel(0);
    SetComboXP(0);
}

std::optional<CurrencyWithAmount> ComboController::ComputeBonus(const PlayerOperation& op) const {
    // The saved level can lie above the last pot, for example when the maximum has been lowered
    // since.
    const int level = std::clamp(ComboLevel(), 0, static_cast<int>(potTables.size()) - 1);
    if (level != ComboLevel())
        Log::Warning("Combo level {} has no pot. Using that of level {}.", ComboLevel(), level);
    if (potTables[level].empty()) {
        Log::Error("The pot of combo level {} is empty. No bonus.", level);
        return std::nullopt;
    }

    const CurrencyType currency = CommonExtensions::GetRandom(potTables[level]);
    // Neither lookup can miss, since the drawn currency came from this table. If it lists a
    // currency twice, the first entry's bonus holds for both.
    const auto& entries = gameConfig->FindComboConfig(level)->potTable;
    float amount = std::ranges::find(entries, currency, &ComboPotEntry::currency)->bonus;
    // For coins the bonus is a factor: 0.5 on a reward of 300 gives 150. For other currencies it
    // is the amount itself.
    if (currency == CurrencyType::Coins) amount *= static_cast<float>(op.coinReward);
    return CurrencyWithAmount{currency, Math::Truncate<std::int64_t>(Math::Round(amount))};
}

}  // namespace vusk
