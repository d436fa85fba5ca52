/*
 * Implements the save game's own rules over its mostly public data: upgrade levels, unplaced
 * purchases, pending rewards, league instances, language and item counts. The upgrade methods pick
 * a table, by building GUID, building type or unit name and area, and leave the work to shared
 * helpers that treat a missing entry as no upgrade. Starting an upgrade writes the target level
 * and the times at once, and whether it has finished is asked of the record later. Nothing here
 * writes to storage; the methods change only the object in memory.
 */
#include "state/SaveGame.h"

#include <algorithm>

#include "core/time/VuskDateTime.h"
#include "foundation/util/CalendarExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Localization.h"

namespace vusk {
namespace {

// Only a missing entry warns. The record of a finished upgrade is returned quietly, and the
// tracking of finishes relies on that to read its times.
template <class Key>
std::shared_ptr<PlayerObjectUpgrade> GetUpgradeData(const SaveGame::Upgrades<Key>& table,
                                                    const Key& key) {
    auto upgrade = table.ValueOr(key);
    if (!upgrade)
        Log::Warning(
            "No upgrade in progress for {}. This method should only be invoked for objects that "
            "are currently being upgraded",
            key);
    return upgrade;
}

// The lookup goes through a const table, so asking for an unknown key adds no entry.
template <class Key>
int GetUpgradeLevel(const SaveGame::Upgrades<Key>& table, const Key& key,
                    bool upgradeIndependent = false) {
    const auto upgrade = table.ValueOr(key);
    return upgrade ? upgrade->GetLevel(upgradeIndependent) : 0;
}

// False covers both a finished upgrade and one that never began; the level tells them apart.
template <class Key>
bool IsUpgradeInProgress(const SaveGame::Upgrades<Key>& table, const Key& key) {
    const auto upgrade = table.ValueOr(key);
    return upgrade && !upgrade->IsUpgradeFinished();
}

// Stores the level being upgraded to, before it is reached. An existing record is overwritten in
// place, so whoever holds its pointer sees the new upgrade, and the times of the previous one are
// lost.
void SetUpgradeLevel(SaveGame::Upgrades<std::string>& table, const std::string& key, int level,
                     int upgradeDuration) {
    auto& upgrade = table[key];
    if (!upgrade) upgrade = std::make_shared<PlayerObjectUpgrade>();
    upgrade->level = level;
    upgrade->purchaseDuration = upgradeDuration;
    upgrade->purchaseTimeStartUtc = VuskDateTime::UtcNow();
    // Derived from the stored start and not from a second reading of the clock, so the two are
    // exactly the duration apart.
    upgrade->purchaseTimeFinishUtc = upgrade->purchaseTimeStartUtc.AddSeconds(upgradeDuration);
}

bool IsSale(BackendRewardType type) {
    return type == BackendRewardType::SellUnit || type == BackendRewardType::SellBuilding;
}

}  // namespace

// The members' default values make up a new player's state, including the data version.
std::shared_ptr<SaveGame> SaveGame::Factory::Create() {
    Log::Info("Initialize savegame. Frame: {}", Time::Frame());
    return std::make_shared<SaveGame>();
}

DateTime SaveGame::LongAgo() {
    constexpr int Year = 2020;
    return DateTime::Utc(Year, 1, 1).WithKind(DateTimeKind::Unspecified);
}

bool SaveGame::HasPendingLoginBonus2() const {
    // A claim that waits for the backend's answer may be of today, and its answer tells.
    const bool isClaimWaiting = std::ranges::any_of(pendingRewards, [](const auto& reward) {
        // Null entries are skipped here.
        return reward && reward->rewardType == BackendRewardType::DailyLoginBonus2;
    });
    return !isClaimWaiting &&
           VuskExtensions::IsNewDay(dailyLogin2DTO.timeLastVerificationUtc, VuskDateTime::UtcNow());
}

int SaveGame::GetBuildingLevel(const PlayerBuilding& playerBuilding) const {
    return GetBuildingLevel(playerBuilding.guid);
}

int SaveGame::GetBuildingLevel(const std::string& guid) const {
    return GetUpgradeLevel(buildingUpgradesIndividual, guid);
}

// The current level is read before the record is overwritten, as the new level builds on it. With
// 2 upgrades finished, the record is set to level 3 and `GetBuildingLevel` goes on giving 2 until
// the time is up.
void SaveGame::UpgradeBuilding(const PlayerBuilding& playerBuilding, int upgradeDuration) {
    SetUpgradeLevel(buildingUpgradesIndividual, playerBuilding.guid,
                    GetBuildingLevel(playerBuilding) + 1, upgradeDuration);
}

bool SaveGame::IsBuildingUpgradeInProgress(const PlayerBuilding& playerBuilding) const {
    return IsUpgradeInProgress(buildingUpgradesIndividual, playerBuilding.guid);
}

std::shared_ptr<PlayerObjectUpgrade> SaveGame::GetBuildingUpgradeData(
    const PlayerBuilding& playerBuilding) const {
    return GetUpgradeData(buildingUpgradesIndividual, playerBuilding.guid);
}

// Levels by type stand apart from those by GUID: neither lookup takes the other table into
// account, unlike for units.
int SaveGame::GetBuildingLevel(BuildingType buildingType) const {
    return GetUpgradeLevel(buildingUpgrades, buildingType);
}

bool SaveGame::IsBuildingUpgradeInProgress(BuildingType buildingType) const {
    return IsUpgradeInProgress(buildingUpgrades, buildingType);
}

std::shared_ptr<PlayerObjectUpgrade> SaveGame::GetBuildingUpgradeData(
    BuildingType buildingType) const {
    return GetUpgradeData(buildingUpgrades, buildingType);
}

// Takes the higher of the two tables and not their sum: 3 in the legacy table and 1 in the area's
// gives 3.
int SaveGame::GetUnitLevel(const std::string& unitName, int playArea) const {
    return std::max(GetUpgradeLevel(unitUpgrades, unitName),
                    GetUpgradeLevel(this->*GetUnitUpgrades(playArea), unitName));
}

// Names each unit table itself, so a table for a further area has to be added here as well as in
// `GetUnitUpgrades`.
int SaveGame::GetHighestUnitLevel(const std::string& unitName, bool upgradeIndependent) const {
    const auto levelIn = [&](const Upgrades<std::string>& table) {
        return GetUpgradeLevel(table, unitName, upgradeIndependent);
    };
    return std::max({levelIn(unitUpgrades), levelIn(unitUpgradesArea0), levelIn(unitUpgradesArea1),
                     levelIn(unitUpgradesArea2)});
}

// Builds on the combined level but writes to the area's table. A legacy level of 3 leads to 4 in
// this area, while the other areas stay at 3.
void SaveGame::UpgradeUnit(const std::string& unitName, int upgradeDuration, int playArea) {
    SetUpgradeLevel(this->*GetUnitUpgrades(playArea), unitName,
                    GetUnitLevel(unitName, playArea) + 1, upgradeDuration);
}

// Looks at one table only, so an upgrade in the legacy table does not show when an area with its
// own table is given.
bool SaveGame::IsUnitUpgradeInProgress(const std::string& unitName,
                                       std::optional<int> playArea) const {
    return IsUpgradeInProgress(this->*GetUnitUpgrades(playArea), unitName);
}

std::shared_ptr<PlayerObjectUpgrade> SaveGame::GetUnitUpgradeData(
    const std::string& unitName, std::optional<int> playArea) const {
    return GetUpgradeData(this->*GetUnitUpgrades(playArea), unitName);
}

// Returns a pointer to a member instead of a reference, so that one choice serves const readers
// and `UpgradeUnit`, which writes. The area id is first turned into an index. No area, or an index
// outside 0 to 2, falls back to the legacy table, whose levels count in every area.
SaveGame::UnitTable SaveGame::GetUnitUpgrades(std::optional<int> playArea) const {
    if (!playArea) {
        Log::Warning("playArea.HasValue == false");
        return &SaveGame::unitUpgrades;
    }
    const int index = playAreasController->GetAreaIndexBase0(*playArea);
    if (index == 0) return &SaveGame::unitUpgradesArea0;
    if (index == 1) return &SaveGame::unitUpgradesArea1;
    if (index == 2) return &SaveGame::unitUpgradesArea2;
    Log::Error("Not implemented for playAreaIndex {}. Returning default upgrade object.", index);
    return &SaveGame::unitUpgrades;
}

void SaveGame::Add(std::shared_ptr<UnplacedPurchase> purchase) {
    unplacedPurchases.insert(unplacedPurchases.begin(), std::move(purchase));
}

// Compares pointers and not contents, so the caller has to pass the very object that was added; an
// equal copy is not found.
void SaveGame::RemovePurchaseFromList(const std::shared_ptr<UnplacedPurchase>& purchase) {
    const auto position = std::ranges::find(unplacedPurchases, purchase);
    if (position != unplacedPurchases.end()) unplacedPurchases.erase(position);
    else Log::Warning("Failed to removed unplaced purchase from saveGame.");
}

void SaveGame::AddPendingReward(std::shared_ptr<BackendReward> reward) {
    const auto isSame = [&](const auto& pending) {
        return pending->itemId == reward->itemId && pending->rewardType == reward->rewardType;
    };
    // Both id and type must match: the same item under another reward type is still accepted.
    // Sales skip the test, since two of them may share an id and yet be separate.
    if (!IsSale(reward->rewardType) && std::ranges::any_of(pendingRewards, isSame)) {
        Log::Warning("Attempted to add pending reward with id {} twice.", reward->itemId);
        return;
    }
    pendingRewards.push_back(std::move(reward));
}

bool SaveGame::IsPlayedBy(std::string_view loggedInPlayerId) const {
    return playerId.empty() || playerId == loggedInPlayerId;
}

// The reference points into the request or into this save game, so it must not outlive either or
// be kept while they change.
const std::string& SaveGame::PlayerOf(const SentRequest& sent) const {
    return sent.playerId.empty() ? playerId : sent.playerId;
}

void SaveGame::UpdateLeagueInstanceId(HighscoreUpdateDuration leagueInterval,
                                      const std::string& newLeagueInstanceId) {
    leagueInstanceIds[leagueInterval] = newLeagueInstanceId;
    Log::Info("Set {} league instance", leagueInterval);
}

// Has to run before `UpdateLeagueInstanceId` stores the new id, or the two would be equal and the
// past one lost. With "a" stored and "b" arriving, "a" becomes the past instance. One past id is
// kept per interval, so a further change replaces it.
void SaveGame::EvaluateLeagueInstanceChange(HighscoreUpdateDuration leagueInterval,
                                            const std::string& newLeagueInstanceId) {
    const std::string current = leagueInstanceIds.ValueOr(leagueInterval);
    if (!current.empty() && current != newLeagueInstanceId)
        pastLeagueInstanceIds[leagueInterval] = current;
}

// The table is keyed by interval, so the id is searched for among the values. An unknown id
// changes nothing.
void SaveGame::RemovePastLeagueInstanceId(const std::string& instanceId) {
    const auto entry = std::ranges::find_if(
        pastLeagueInstanceIds, [&](const auto& past) { return past.second == instanceId; });
    if (entry != pastLeagueInstanceIds.end()) pastLeagueInstanceIds.erase(entry->first);
}

// True until a daily league has finished, and again once the stored daily instance differs from
// the finished one. With no daily instance stored, the comparison is with an empty id and also
// gives true.
bool SaveGame::IsRankedInNewDailyLeague() const {
    return Text::IsNullOrEmpty(lastFinishedDailyLeagueId) ||
           leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Daily) != *lastFinishedDailyLeagueId;
}

// The choice is stored, so a later change of the device's language has no effect. An empty name
// counts as unset and makes the next call choose again.
std::string SaveGame::GetLanguage() {
    if (Text::IsNullOrEmpty(language)) {
        const std::string deviceLanguage = Localization::DeviceLanguage();
        language = Localization::HasLanguage(deviceLanguage) ? deviceLanguage : "English";
    }
    return *language;
}

// Both counts start from 0 at the first purchase. `ExtraPlayAreasUnlocked` reads the first and
// `GetTotalPurchaseCount` the second, so a purchase has to raise both.
void SaveGame::AddItem(ItemType itemType) {
    ++purchasedItems[itemType];
    ++totalPurchasedItemsCount[itemType];
}

void SaveGame::SetVirtualCurrencyFromCheatMenu(CurrencyType /*currency*/, std::int64_t /*amount*/) {
    Log::Error("Cheater!");
}

}  // namespace vusk
