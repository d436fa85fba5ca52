#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/account/BackendLoginMethod.h"
#include "backend/rewards/BackendReward.h"
#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"
#include "progression/achievements/AchievementSaveData.h"
#include "progression/hints/UnlockHintItem.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueEndInfo.h"
#include "progression/leagues/LeagueTier.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "progression/mastery/PlayerMasterySet.h"
#include "progression/profile/PlayerStatsSaveData.h"
#include "services/rating/RateAppCondition.h"
#include "state/economy/Inventory.h"
#include "state/records/AvatarSaveData.h"
#include "state/records/PeriodicQuota.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerGift.h"
#include "state/records/PlayerHotspot.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerPatrol.h"
#include "state/records/PlayerRoamer.h"
#include "state/records/PlayerUnit.h"
#include "state/records/SentRequest.h"
#include "state/records/SentSubtraction.h"
#include "state/records/UnplacedPurchase.h"

namespace vusk {

class PlayAreasController;
struct PlayerChallenge;

/// What the save game counts purchases of.
NAMED_ENUM(ItemType, PlayArea);

/// The whole persistent state of one player. Services get it from `ISaveGameManager`, keep it and
/// change its members directly. Each member is stored under its own name.
class SaveGame {
public:
    template <class Key>
    using Upgrades = OrderedMap<Key, std::shared_ptr<PlayerObjectUpgrade>>;

    // The data versions, which `SaveGameVersionController` migrates between.
    static constexpr int VersionMVP = 0;
    static constexpr int VersionPreRelease = 1;
    static constexpr int VersionWorldRelease = 2;
    static constexpr int VersionTutorial3Release = 3;
    static constexpr int VersionUAPush = 4;
    static constexpr int VersionAreaBasedCosts = 5;

    /// Makes the save games that are played.
    struct Factory {
        static std::shared_ptr<SaveGame> Create();
        /// A new one filled from a stored document, not yet migrated.
        static Result<std::shared_ptr<SaveGame>> Read(std::string_view document);
    };

    bool HasBuilding() const { return !buildings.empty(); }
    int ExtraPlayAreasUnlocked() const { return purchasedItems.ValueOr(ItemType::PlayArea); }
    /// A new day's bonus, while no claim of the login bonus waits for the backend's answer.
    bool HasPendingLoginBonus2() const;

    // Upgrades. A level counts once its upgrade has finished, and is 0 without an entry. Durations
    // are in seconds. The `...UpgradeData` lookups warn and answer null without an entry.
    int GetBuildingLevel(const PlayerBuilding& playerBuilding) const;
    int GetBuildingLevel(const std::string& guid) const;
    void UpgradeBuilding(const PlayerBuilding& playerBuilding, int upgradeDuration);
    bool IsBuildingUpgradeInProgress(const PlayerBuilding& playerBuilding) const;
    std::shared_ptr<PlayerObjectUpgrade> GetBuildingUpgradeData(
        const PlayerBuilding& playerBuilding) const;

    // The same of the legacy table by building type.
    int GetBuildingLevel(BuildingType buildingType) const;
    bool IsBuildingUpgradeInProgress(BuildingType buildingType) const;
    std::shared_ptr<PlayerObjectUpgrade> GetBuildingUpgradeData(BuildingType buildingType) const;

    /// A level in the legacy table counts in every area.
    int GetUnitLevel(const std::string& unitName, int playArea) const;
    int GetHighestUnitLevel(const std::string& unitName, bool upgradeIndependent) const;
    void UpgradeUnit(const std::string& unitName, int upgradeDuration, int playArea);
    bool IsUnitUpgradeInProgress(const std::string& unitName, std::optional<int> playArea) const;
    std::shared_ptr<PlayerObjectUpgrade> GetUnitUpgradeData(const std::string& unitName,
                                                            std::optional<int> playArea) const;

    /// Puts it first among the unplaced purchases.
    void Add(std::shared_ptr<UnplacedPurchase> purchase);
    void RemovePurchaseFromList(const std::shared_ptr<UnplacedPurchase>& purchase);

    /// Refuses a second reward of the same type and item id, except for sales, of which an older
    /// game gave all the same id.
    void AddPendingReward(std::shared_ptr<BackendReward> reward);

    /// Whether the logged-in player may play this copy and send what it keeps: it was loaded for
    /// them, or by a game from before copies named their player.
    bool IsPlayedBy(std::string_view loggedInPlayerId) const;
    /// The player for whom a kept request was made: the copy's, for one from before requests named
    /// theirs.
    const std::string& PlayerOf(const SentRequest& sent) const;

    void UpdateLeagueInstanceId(HighscoreUpdateDuration leagueInterval,
                                const std::string& newLeagueInstanceId);
    /// Remembers the current instance as the past one when the new one differs.
    void EvaluateLeagueInstanceChange(HighscoreUpdateDuration leagueInterval,
                                      const std::string& newLeagueInstanceId);
    void RemovePastLeagueInstanceId(const std::string& instanceId);
    bool IsRankedInNewDailyLeague() const;

    /// Chooses the device's language at first use, or English when the game does not speak it.
    std::string GetLanguage();
    void SetLanguage(std::string name) { language = std::move(name); }

    void AddItem(ItemType itemType);
    int GetTotalPurchaseCount(ItemType itemType) const {
        return totalPurchasedItemsCount.ValueOr(itemType);
    }

    void CheckAvatarItemsHints() { inventory.CheckAvatarItemsHints(*this); }
    void CheckPlayerTitleHints() { inventory.CheckPlayerTitlesHints(*this); }
    /// Changes nothing: balances are the backend's to give.
    void SetVirtualCurrencyFromCheatMenu(CurrencyType currency, std::int64_t amount);

    void MapJson(JsonFields& field);

    // Versions and settings.
    /// Counts the saves on the device; along one line of saves it decides between the device's
    /// copy and the backend's.
    int version = 0;
    /// The line of saves that this copy belongs to, begun whenever a device takes up the backend's
    /// copy, and that copy's line and version, from which it began. Empty in a copy of an older
    /// game, and in a new one until its first load.
    std::string saveLine;
    std::string grownFromLine;
    int grownFromVersion = 0;
    /// Which device began the line, as a digest of its identifier with the line's name: a copy
    /// that is taken to another device, as from a backup, begins a line there. Empty in a copy
    /// from before lines were told apart so, which goes on along its line.
    std::string saveLineDevice;
    int dataVersion = VersionAreaBasedCosts;
    bool isMusicEnabled = true;
    bool isSFXEnabled = true;
    bool isMetricUnits = true;
    bool isStatusBarEnabled = true;
    bool isMapDarkMode = false;
    bool isMapSatteliteMode = false;
    bool disableOpZoom = false;
    std::optional<std::string> language;
    DateTime lastModifiedUtc = LongAgo();

    // What is on the map.
    std::vector<std::shared_ptr<PlayerBuilding>> buildings;
    std::vector<std::shared_ptr<PlayerUnit>> units;
    std::vector<std::shared_ptr<PlayerOperation>> operations;
    std::shared_ptr<PlayerOperation> tutorialOp;
    std::vector<std::shared_ptr<PlayerPatrol>> patrols;
    std::vector<std::shared_ptr<PlayerHotspot>> hotspots;
    std::vector<std::shared_ptr<PlayerRoamer>> roamers;
    std::vector<std::shared_ptr<PlayerGift>> gifts;
    std::vector<std::shared_ptr<PlayerArea>> areas;
    OrderedMap<int, std::string> areaNames;

    // Where the player lives.
    Vector2d startLocation;
    std::optional<std::string> startTwoLetterCountryCode;
    std::optional<std::string> startRegionName;
    std::optional<std::string> startCountryName;
    std::optional<std::string> homeBaseCountryName;
    std::optional<std::string> homeBaseCityName;
    std::optional<std::string> homeBaseTwoLetterCode;
    PeriodicQuota buildingsGeocodingQuota;

    // What the player owns.
    Inventory inventory;
    /// Spent here and not yet sent to the backend.
    CurrencyAmounts pendingSubtractCurrencies;
    /// Sent to the backend, and not known to be taken or not.
    OrderedMap<CurrencyType, SentSubtraction> sentSubtractCurrencies;
    /// The purchases, swaps and claims that the backend may not have answered yet, in the order in
    /// which they go.
    std::vector<SentRequest> sentRequests;
    std::vector<std::shared_ptr<BackendReward>> pendingRewards;
    /// The newest first.
    std::vector<std::shared_ptr<UnplacedPurchase>> unplacedPurchases;
    /// These two are by the building's GUID.
    Upgrades<std::string> buildingUpgradesIndividual;
    OrderedMap<std::string, PlayerBuildingState> buildingStates;
    /// By unit name; the number is the area's index among the merged areas, not its id.
    Upgrades<std::string> unitUpgradesArea0;
    Upgrades<std::string> unitUpgradesArea1;
    Upgrades<std::string> unitUpgradesArea2;
    std::vector<GearUpgrade> startedBuildingUpgrades;
    std::vector<GearUpgrade> startedUnitUpgrades;

    // The simulation's clock, counters and timers.
    /// The game clock, on which the trusted clock falls back.
    DateTime lastSimulationTimeUtc = Time::DeviceUtc();
    int totalSpawnedOpsCount = 0;
    int verifiedSpawnedOpsCount = 0;
    int finishedOpsCount = 0;
    /// The `verifiedSpawnedOpsCount` at which the next such ticket is due; 0 means roll anew.
    int bonusTicketRandomOpCount = 0;
    int bonusTicketT2OpCount = 0;
    int bonusTicketT3OpCount = 0;
    /// The data id of the last finished hotspot.
    std::string lastHotspotId;
    DateTime timeLastHotspot = LongAgo();
    bool hasFirstPrioOp = false;
    int nextPrioOp = 3;
    DateTime timeNextPrioOp;
    /// Seconds since the last priority call, and seconds that the current one has waited.
    float prioCallCooldownTime = 0;
    float prioCallDespawnTime = 0;
    DateTime comboExpiration;
    int comboXP = 0;
    int comboLevel = 0;
    int highestComboLevel = 0;
    DateTime timeNextIceCreamTruck;
    int spawnsToIceCreamTruck = 8;
    int spawnsToGift = 10;
    int progOpRerollCounter = 0;
    bool isValidInitialProgOp = false;
    std::optional<std::string> currentProgOpGUID;
    std::optional<std::string> currentProgOpUnitId;

    // Account and sessions.
    std::string playerName;
    /// As of this copy's last load.
    BackendLoginMethod loginMethod = BackendLoginMethod::CustomId;
    /// The backend's id of the player who loaded this copy last; empty in a copy from before it
    /// was kept.
    std::string playerId;
    /// The epoch until it is first known.
    DateTime accountCreationDateUtc = DateTime::UnixEpoch();
    DateTime lastLoginUtc;
    bool hasUserConfirmedLegalPolicies = false;
    bool hasUserConfirmedAppTransparency = false;
    bool isOptionalRegistrationHintShown = false;
    bool isRequestingAccountDeletion = false;
    bool isFirstSession = true;
    /// How often the app went to the background.
    int sessionCount = 0;
    std::int64_t sessionId = 1;
    /// In seconds.
    double totalGameTime = 0;

    // Shop, ads and prompts.
    /// These two turn true once such a purchase has been reported.
    bool isFirstPurchase = false;
    bool isFirstRealPurchase = false;
    bool hasUnclaimedDailyFreeBundle = false;
    DateTime dailyFreeBundleResetTimeUtc;
    bool isInterstitialActive = false;
    /// An operation whose reward is collected without an ad, after an aborted interstitial.
    std::optional<std::string> guidAutoCollectOp;
    DateTime lastNewsShownUtc;
    DateTime lastInfoScreenShownDate = Time::DeviceLocal();
    int lastInfoScreenShownId = 0;
    DateTime timeLastRateApp;

    // Profile, achievements and the login bonus.
    AvatarSaveData avatar;
    int playerTitleIndex = 0;
    PlayerStatsSaveData playerStats;
    AchievementSaveData achievementSaveData;
    std::vector<PendingAchievementReward> pendingAchievementRewards;
    DailyLogin2DTO dailyLogin2DTO;
    std::vector<UnlockHintItem> unlockHints;
    /// What has already been announced as new.
    std::vector<std::string> newUnitUnlocks;
    std::vector<std::string> newAvatarUnlocks;
    std::vector<std::string> newPlayerTitleUnlocks;

    // Leagues.
    /// Earned and not yet submitted.
    std::int64_t highscoreUpdateCoins = 0;
    OrderedMap<HighscoreUpdateDuration, std::string> leagueInstanceIds;
    OrderedMap<HighscoreUpdateDuration, std::string> pastLeagueInstanceIds;
    /// By ranking category.
    OrderedMap<std::string, std::string> rankingInstanceIds;
    std::optional<std::string> lastFinishedDailyLeagueId;
    std::vector<LeagueEndInfo> leagueEndInfos;
    /// The leagues whose rewards the player collected and whose grant has had no answer yet.
    OrderedMap<std::string, HighscoreUpdateDuration> collectedLeagueRewards;
    std::int64_t dailyScore = 0;
    int dailyRank = 0;
    LeagueTier dailyTier = LeagueTier::Bronze;

    // Mastery.
    std::vector<std::shared_ptr<PlayerChallenge>> dailyChallenges;
    std::vector<std::shared_ptr<PlayerChallenge>> weeklyChallenges;
    DateTime dailyChallengeResetTimeUtc;
    DateTime weeklyChallengeResetTimeUtc;
    /// In a file of an older game, the categories whose rotation a swap of it may have changed on
    /// the backend without its answer; each is reloaded, and the list is empty from then on.
    std::vector<MasteryCategory> rotationsToReload;
    PlayerMasterySet masterySet;
    bool isTutorialChallengeClaimed = false;

    // Tutorials. "Tutorial3" is the main one.
    int tutorial3StepIndex = 0;
    bool isTutorial3Finished = false;
    int hotspotTutorialStepIndex = 0;
    bool isHotspotTutorialFinished = false;
    int masteryTutorial2StepIndex = 0;
    bool isMasteryTutorial2Finished = false;
    bool isAvatarTutorialFinished = false;
    bool isAreasTutorialFinished = false;

    // What earlier versions of the game left behind.
    Upgrades<BuildingType> buildingUpgrades;
    Upgrades<std::string> unitUpgrades;
    int tutorial2StepIndex = 0;
    bool isTutorial2Finished = false;
    int masteryTutorialStepIndex = 0;
    bool isMasteryTutorialFinished = false;
    bool isProgOpTutorialFinished = false;
    std::vector<AchievementTask> pendingAchievements;
    DateTime lastLoginRewardUtc = Time::DeviceUtc();
    int nextLoginDayBase0 = 0;
    DateTime loginBonusStartTime = Time::DeviceUtc().AddDays(1);
    std::vector<RateAppCondition> rateAppConditions;
    bool isSoftLaunchRouteTerritory = true;
    int locationServiceStatus = 0;

private:
    using UnitTable = Upgrades<std::string> SaveGame::*;

    static DateTime LongAgo();
    UnitTable GetUnitUpgrades(std::optional<int> playArea) const;

    Inject<PlayAreasController> playAreasController;

    OrderedMap<ItemType, int> purchasedItems;
    /// Never decreased.
    OrderedMap<ItemType, int> totalPurchasedItemsCount;
};

}  // namespace vusk
