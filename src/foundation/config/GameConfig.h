#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "backend/shop/ShopItemCategory.h"
#include "foundation/config/GameData.h"
#include "foundation/config/tables/MasteryMilestonesData.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ComboController;
class IGameSettings;
class ITitleData;
class Settings;
struct DailyLogin2DTO;

/// The game's way to its static data and most of its tuning values. It holds every table and asset
/// configuration, drops their invalid rows at the start and answers lookups; rows stay where they
/// are for as long as the game runs. Tuning values are read anew at every call.
class GameConfig : public GameData {
public:
    static constexpr int MaxUnitTiers = 4;
    static constexpr std::string_view ServicesEnvironment = "production";

    explicit GameConfig(GameData data = GameData::Shipped()) : GameData(std::move(data)) {}
    GameConfig(const GameConfig&) = delete;

    /// The running game's, for code without injection; null when there is none.
    static GameConfig* Instance();

    void Initialize();

    /// Drops the rows for which `isInvalid` holds, and logs how many.
    template <class Row, class Predicate>
    static void SanitizeExcelData(std::vector<Row>& rows, Predicate isInvalid) {
        LogRemovedRows(std::erase_if(rows, isInvalid), typeid(Row));
    }

    // Tuning values.
    std::string StarterPackId() const;
    /// Minutes.
    int LoginOperationsDuration() const;
    int LoginOperationsCount() const;
    /// Seconds.
    float OperationsSpawnInterval() const;
    float OperationsSpawnRandomInterval() const;
    float OperationDespawnIntervalSeconds() const;
    int MaxOperationsCount() const;
    int MaxOperationsCountBuildingBonus() const;
    float MinutesPausedToNewSession() const;
    float SecondsAppResumeLoadingDuration() const;
    std::int64_t DailyFreeBundleEMeralds() const;
    int MaxBuildingsPerArea() const;
    int MaxBuildingsPerTypePerArea() const;
    int MaxPlayAreas() const;
    int MaxBuildingUpgrades() const;
    int MaxUnitUpgrades() const;
    int MinutesPausedToNewInterstitialsSession() const;

    // Identifiers and secrets of this deployment, from `Settings`.
    std::string PlayFabTitleId() const;
    std::string PlayFabTitleIdStage() const;
    /// Mixed into the digest of a league ranking request.
    std::string RankingSecret() const;
    /// Mixed into the digest of a reward verification request.
    std::string VerifySecret() const;
    std::string AttributionAppToken() const;
    std::string MetaAppId() const;

    /// The app's own page in the store, for the deployment's "appPackageId"; empty without one.
    std::string GetAppStoreUrl() const;
    std::string TALQStoreLinkIOS() const;
    std::string TALQStoreLinkAndroid() const;

    // Units and buildings. A name or id that has no row is logged and gives none.
    const std::vector<BuildingType>& BuildingsInGame() const { return buildingsInGame; }
    BuildingType GetRandomBuildingType() const;
    const UnitsData* FindUnitsData(BuildingType buildingType, UnlockLevel unlockLevel) const;
    const UnitConfig* FindUnitConfig(BuildingType buildingType, UnlockLevel unlockLevel) const;
    const UnitsData* FindUnitData(std::string_view unitName) const;
    const UnitsData* FindUnitDataById(std::string_view id) const;
    std::optional<BuildingType> GetBuildingTypeFrom(std::string_view unitName) const;
    std::optional<BuildingType> GetBuildingTypeFromId(std::string_view unitId) const;

    // Prices, by position; all indices count from 0. One outside the table is logged and gives the
    // first row.
    const BuildingUpgradesV2Data& FindBuildingUpgradeData(int playAreaIndex, int buildingIndex,
                                                          int upgradeIndex) const;
    const UnitCostsV2Data& FindUnitCostsData(int playAreaIndex, int unitTierIndex,
                                             int unitCountIndex) const;
    const UnitUpgradesV2Data& FindUnitUpgradesData(int playAreaIndex, int unitTierIndex,
                                                   int upgradeCount) const;
    int GetUnitDataIndex(int playAreaIndex, int unitTierIndex, int unitLevelIndex) const;

    // Operations and places.
    bool IsValidOpData(std::string_view id) const;
    /// An id that has no row is logged and gives null.
    const OperationsData* FindOpData(std::string_view id) const;
    const EmergencyBonusTiersData* FindBonusTier(int index) const;
    const LocationRewardsData* FindGiftData(int id) const;
    /// Classifies a map feature by prefixes of its "type", or else of its "maki".
    POIType FindPOIType(std::string_view type, std::string_view maki) const;
    /// By the exact type or maki, in lower case.
    POIType FindPOIType(std::string_view typeOrMaki) const;
    /// A type that has no entry is logged and gives null.
    const POI* GetPOIConfig(POIType poiType) const;

    // The combo meter. A level that does not exist is logged and gives none.
    const ComboConfig* FindComboConfig(int comboLevel) const;
    std::string FindComboBonusSprite(int level) const;
    std::string FindComboBonusSprite() const;
    /// Of the level below the current one.
    std::string FindCurrentActiveComboBonusSprite() const;

    // The shop.
    ShopItemCategory FindCategory(std::string_view shopBundleId) const;
    bool IsItemInDatabase(std::string_view shopBundleId) const;
    bool IsRealMoneyPurchase(std::string_view id) const;

    // Long-term goals.
    const MasteryTasksData* FindTaskData(std::string_view id) const;
    const MasteryMilestonesData* FindMilestonesData(int setIndex) const;
    std::vector<std::string> FindAllMasteryRewardCosmetics() const;
    /// One row for each index, in table order.
    std::vector<const PlayerTitlesData*> GetTitlesData() const;
    /// An unknown index is warned about and gives the first title.
    const PlayerTitlesData& FindTitleData(int playerTitleIndex) const;
    /// A day without a row is logged and pays nothing.
    LoginBonus2Data FindLoginBonusData(int dayBase0, const DailyLogin2DTO& dto) const;
    LoginBonus2Data FindLoginBonusData(const DailyLogin2DTO& dto) const;
    std::string GetDistanceString(bool isMetric) const;

    // For developers.
    bool IsFastOpSpawns() const { return isFastOpSpawns; }
    void ToggleFastOpSpawns() { isFastOpSpawns = !isFastOpSpawns; }
    float OpSpawnTimeFactor() const;
    static std::filesystem::path DebugSaveGameDirectory();
    std::filesystem::path DebugSaveGameFullPath() const;
    static bool UseDebugSavegame() { return false; }
    static bool UseCustomAccountSavegame() { return false; }
    void DebugLogOperationsToJson() const;

    // Talq is not in the stores yet; with an id its promotion leads to its page there.
    std::string talqIOSAppId;
    std::string talqAndroidAppId;
    /// A page of the game's content, in German or, with {0} as "en/", in English.
    std::string genericFallbackUrl = "help/{0}index.html";
    int internetCheckInterval = 10;           // Seconds of real time.
    float minIntervalTitleDataRequest = 600;  // Seconds of real time.

    bool disableBuildDuration = false;
    bool useTestRegion = false;
    bool isAvatarDebugTextsEnabled = false;
    std::string editorLoginIdPostfix;
    std::string debugSaveGameName;
    std::string debugCustomLoginId;

private:
    template <class Key, class Row>
    using Lookup = std::map<Key, const Row*, std::less<>>;

    static void LogRemovedRows(std::size_t count, const std::type_info& rowType);
    void SanitizeTables();
    void FillLookups();
    void GroupMilestones();
    void CheckPOIs() const;
    void FillComboPots();

    Inject<IGameSettings> gameSettings;
    Inject<ComboController> comboController;
    Inject<ITitleData> titleData;
    Inject<Settings> settings;

    Lookup<std::string, UnitsData> unitsDataLookup;
    Lookup<std::string, UnitsData> unitsDataByIdLookup;
    Lookup<std::string, OperationsData> opsDataLookup;
    Lookup<POIType, POI> poiConfigLookup;
    Lookup<std::string, MasteryTasksData> tasksDataByIdLookup;
    std::map<int, MasteryMilestonesData> milestonesDataByIdLookup;
    OrderedMap<int, const PlayerTitlesData*> playerTitlesDataByIdLookup;
    Lookup<int, LocationRewardsData> locationRewardsByIdLookup;

    std::vector<BuildingType> buildingsInGame{BuildingType::Hospital, BuildingType::Firestation,
                                              BuildingType::Policestation, BuildingType::Workshop};
    bool isFastOpSpawns = false;
};

}  // namespace vusk
