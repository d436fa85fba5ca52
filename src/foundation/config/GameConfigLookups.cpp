// How `GameConfig` finds rows: by key, by position and by matching.

#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/FindFirst.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "world/bonuses/ComboController.h"

namespace vusk {
namespace {

// Takes lookups whose mapped type is a pointer, so nullptr can stand for a missing key. The maps
// compare with std::less<>, which lets a string_view search std::string keys without building a
// string. Used directly where a miss is ordinary and needs no log, as in FindGiftData and
// FindTaskData.
template <class Lookup>
typename Lookup::mapped_type FindOrNull(const Lookup& lookup, const auto& key) {
    const auto found = lookup.find(key);
    return found == lookup.end() ? nullptr : found->second;
}

// The same search for callers to whom a miss means bad data: it logs the key and still returns
// null, so the result has to be checked.
template <class Lookup>
typename Lookup::mapped_type FindOrLog(const Lookup& lookup, const auto& key,
                                       std::string_view what) {
    const auto* row = FindOrNull(lookup, key);
    if (!row) Log::Error("Failed to find {} '{}'", what, key);
    return row;
}

/// The row that stands in for a missing one: the first, or an empty one in an empty table.
template <class Row>
const Row& FirstRow(const Table<Row>& table) {
    // Static, because callers receive a reference that must outlive this call. There is one such
    // row for each row type.
    static const Row Empty;
    return table.dataArray.empty() ? Empty : table.dataArray.front();
}

template <class Row>
const Row* RowAt(const Table<Row>& table, int index) {
    // The negative test has to come before the cast below, which would turn -1 into a huge
    // position. std::ssize keeps the comparison signed.
    if (index < 0 || index >= std::ssize(table.dataArray)) return nullptr;
    return &table.dataArray[static_cast<std::size_t>(index)];
}

// Always yields a row, so price lookups can return references. A bad index therefore shows up as
// the first row's values plus a log entry, not as a null.
template <class Row>
const Row& GetUpgradesDataSafe(const Table<Row>& table, int index) {
    if (const Row* row = RowAt(table, index)) return *row;
    Log::Error("dataIndex {} was out of range for data array {}Data[] with length {}", index,
               table.worksheetName, table.dataArray.size());
    return FirstRow(table);
}

// Carries a missed lookup on as an empty optional. It logs nothing, since the lookups that feed it
// already have.
std::optional<BuildingType> BuildingTypeOf(const UnitsData* unit) {
    return unit ? std::optional(unit->buildingtype) : std::nullopt;
}

/// The type of the first entry whose `pattern` is the text or begins it.
POIType MatchPOI(const POIConfig& config, std::string POI::*pattern, std::string_view text) {
    // Without this test an entry with an empty pattern would equal an empty text and decide its
    // type.
    if (text.empty()) return POIType::Undefined;
    for (const POI& poi : config.pointsOfInterest) {
        const std::string& prefix = poi.*pattern;
        // Every text starts with an empty prefix, so blank patterns are barred from prefix
        // matching. The list's order matters: with "park" ahead of "parking", the text
        // "parking_lot" gets the type of "park".
        if (text == prefix || (text.starts_with(prefix) && !Text::IsBlank(prefix)))
            return poi.poiType;
    }
    return POIType::Undefined;
}

// Shared by the shop queries below, so they agree on which row belongs to a bundle id. Null means
// the table has no such bundle.
const ShopBundlesPricingData* FindPricing(const ShopBundlesPricing& table, std::string_view id) {
    return FindFirst(table.dataArray, &ShopBundlesPricingData::bundleid, id);
}

}  // namespace

BuildingType GameConfig::GetRandomBuildingType() const {
    // The upper bound passed is the size, so Range has to leave it out: with four types the usable
    // positions are 0 to 3.
    const int index = Random::Range(0, static_cast<int>(buildingsInGame.size()));
    return buildingsInGame[static_cast<std::size_t>(index)];
}

// Scans the table for the first row that matches both values and stays silent on a miss;
// FindUnitConfig does its own logging.
const UnitsData* GameConfig::FindUnitsData(BuildingType buildingType,
                                           UnlockLevel unlockLevel) const {
    for (const UnitsData& row : units)
        if (row.buildingtype == buildingType && row.unlocklevel == unlockLevel) return &row;
    return nullptr;
}

const UnitConfig* GameConfig::FindUnitConfig(BuildingType buildingType,
                                             UnlockLevel unlockLevel) const {
    // Goes from type and level to the row's unit name, and from that to the configuration. The
    // error below covers only a missing row; if the row exists, the result of FindConfig is
    // returned as it is.
    if (const UnitsData* row = FindUnitsData(buildingType, unlockLevel))
        return unitsConfig.FindConfig(row->unitname);
    Log::Error("Failed to find config for unit with buildingType: {}, unlockLevel: {}",
               buildingType, unlockLevel);
    return nullptr;
}

const UnitsData* GameConfig::FindUnitData(std::string_view unitName) const {
    return FindOrLog(unitsDataLookup, unitName, "unit data with name");
}

const UnitsData* GameConfig::FindUnitDataById(std::string_view id) const {
    return FindOrLog(unitsDataByIdLookup, id, "unit data with id");
}

std::optional<BuildingType> GameConfig::GetBuildingTypeFrom(std::string_view unitName) const {
    return BuildingTypeOf(FindUnitData(unitName));
}

std::optional<BuildingType> GameConfig::GetBuildingTypeFromId(std::string_view unitId) const {
    return BuildingTypeOf(FindUnitDataById(unitId));
}

const BuildingUpgradesV2Data& GameConfig::FindBuildingUpgradeData(int playAreaIndex,
                                                                  int buildingIndex,
                                                                  int upgradeIndex) const {
    // The table is one flat list: areas, then buildings within an area, then upgrades within a
    // building. With the default limits of 16 and 8, area 1, building 2, upgrade 3 gives block 18
    // and row 147. Only the final row number is range-checked, so each index must stay below its
    // own limit, or it lands in a neighbouring block.
    const int block = playAreaIndex * MaxBuildingsPerArea() + buildingIndex;
    return GetUpgradesDataSafe(buildingUpgradesV2, block * MaxBuildingUpgrades() + upgradeIndex);
}

const UnitCostsV2Data& GameConfig::FindUnitCostsData(int playAreaIndex, int unitTierIndex,
                                                     int unitCountIndex) const {
    // Uses the same layout as the unit upgrades, with the unit count in the place of the level.
    // The cost table thus needs MaxUnitUpgrades() rows for each tier as well.
    const int index = GetUnitDataIndex(playAreaIndex, unitTierIndex, unitCountIndex);
    if (const auto* row = RowAt(unitCostsV2, index)) return *row;
    Log::Error("dataIndex {} was out of range for unitCostsV2 array (length {})", index,
               unitCostsV2.dataArray.size());
    return FirstRow(unitCostsV2);
}

const UnitUpgradesV2Data& GameConfig::FindUnitUpgradesData(int playAreaIndex, int unitTierIndex,
                                                           int upgradeCount) const {
    return GetUpgradesDataSafe(unitUpgradesV2,
                               GetUnitDataIndex(playAreaIndex, unitTierIndex, upgradeCount));
}

// Flat position in the unit tables: areas, then MaxUnitTiers tiers, then levels. With 8 upgrades,
// area 1, tier 2, level 3 gives block 6 and row 51. Nothing is checked here; callers test the
// result against their table.
int GameConfig::GetUnitDataIndex(int playAreaIndex, int unitTierIndex, int unitLevelIndex) const {
    const int block = playAreaIndex * MaxUnitTiers + unitTierIndex;
    return block * MaxUnitUpgrades() + unitLevelIndex;
}

// Asks without logging, so it suits ids that may well be unknown; FindOpData reports an error for
// those.
bool GameConfig::IsValidOpData(std::string_view id) const {
    return !id.empty() && opsDataLookup.contains(id);
}

const OperationsData* GameConfig::FindOpData(std::string_view id) const {
    return FindOrLog(opsDataLookup, id, "operation data with id");
}

// Matches the value in the row's index column, not the row's position as the price lookups do.
const EmergencyBonusTiersData* GameConfig::FindBonusTier(int index) const {
    return FindFirst(emergencyBonusTiers.dataArray, &EmergencyBonusTiersData::index, index);
}

const LocationRewardsData* GameConfig::FindGiftData(int id) const {
    return FindOrNull(locationRewardsByIdLookup, id);
}

POIType GameConfig::FindPOIType(std::string_view type, std::string_view maki) const {
    // The type has precedence; the maki is consulted only when the type leads to Undefined.
    const POIType byType = MatchPOI(poiConfig, &POI::vectorType, type);
    return byType != POIType::Undefined ? byType : MatchPOI(poiConfig, &POI::vectorMaki, maki);
}

POIType GameConfig::FindPOIType(std::string_view typeOrMaki) const {
    // Entries may leave a pattern empty, and an empty text would equal the first of those.
    if (typeOrMaki.empty()) return POIType::Undefined;
    for (const POI& poi : poiConfig.pointsOfInterest)
        if (Text::ToLower(poi.vectorType) == typeOrMaki ||
            Text::ToLower(poi.vectorMaki) == typeOrMaki)
            return poi.poiType;
    return POIType::Undefined;
}

const POI* GameConfig::GetPOIConfig(POIType poiType) const {
    return FindOrLog(poiConfigLookup, poiType, "POI config for type");
}

const ComboConfig* GameConfig::FindComboConfig(int comboLevel) const {
    return comboConfigs.FindConfig(comboLevel);
}

std::string GameConfig::FindComboBonusSprite(int level) const {
    // A level without a configuration gives an empty sprite name, which the two overloads below
    // pass on.
    const ComboConfig* config = comboConfigs.FindConfig(level);
    return config ? currencySprites.FindSprite(config->potCurrency) : std::string();
}

std::string GameConfig::FindComboBonusSprite() const {
    return FindComboBonusSprite(comboController->ComboLevel());
}

std::string GameConfig::FindCurrentActiveComboBonusSprite() const {
    // At combo level 3 this gives the sprite of level 2.
    return FindComboBonusSprite(comboController->ComboLevel() - 1);
}

ShopItemCategory GameConfig::FindCategory(std::string_view shopBundleId) const {
    const auto* pricing = FindPricing(shopBundlesPricing, shopBundleId);
    // A bundle missing from the table counts as Currencies without a log, whereas an unknown tab
    // is logged and then treated alike. Use IsItemInDatabase to tell a missing bundle from a real
    // currency item.
    if (!pricing || pricing->shoptab == "Currencies") return ShopItemCategory::Currencies;
    if (pricing->shoptab == "Bundle") return ShopItemCategory::Bundles;
    if (pricing->shoptab == "Avatar") return ShopItemCategory::Avatar;
    Log::Error("Category undefined for shopBundleId: {}", shopBundleId);
    return ShopItemCategory::Currencies;
}

bool GameConfig::IsItemInDatabase(std::string_view shopBundleId) const {
    return FindPricing(shopBundlesPricing, shopBundleId) != nullptr;
}

bool GameConfig::IsRealMoneyPurchase(std::string_view id) const {
    // An unknown id is not a real money purchase, so false does not prove that the bundle exists.
    const auto* pricing = FindPricing(shopBundlesPricing, id);
    return pricing && pricing->pricetype == VUSKCurrencies::RealMoneyPriceType;
}

const MasteryTasksData* GameConfig::FindTaskData(std::string_view id) const {
    return FindOrNull(tasksDataByIdLookup, id);
}

const MasteryMilestonesData* GameConfig::FindMilestonesData(int setIndex) const {
    const auto found = milestonesDataByIdLookup.find(setIndex);
    // This map holds its milestones by value, so the pointer leads into the map itself and lasts
    // as long as that entry does.
    return found == milestonesDataByIdLookup.end() ? nullptr : &found->second;
}

std::vector<std::string> GameConfig::FindAllMasteryRewardCosmetics() const {
    std::vector<std::string> items;
    // Joins the reward lists in table order. A cosmetic named by several rows appears several
    // times.
    for (const MasteryChallengeSetsData& row : masteryMilestones)
        items.insert(items.end(), row.reward_cosmetics.begin(), row.reward_cosmetics.end());
    return items;
}

std::vector<const PlayerTitlesData*> GameConfig::GetTitlesData() const {
    std::vector<const PlayerTitlesData*> titles;
    // Walks the lookup and not the table, so an index that occurs twice in the table is listed
    // once.
    for (const auto& [index, title] : playerTitlesDataByIdLookup) titles.push_back(title);
    return titles;
}

const PlayerTitlesData& GameConfig::FindTitleData(int playerTitleIndex) const {
    if (const auto* title = playerTitlesDataByIdLookup.ValueOr(playerTitleIndex)) return *title;
    Log::Warning(
        "Could not find playerTitlesData for index {}, using first titleData in array as fallback",
        playerTitleIndex);
    return FirstRow(playerTitles);
}

LoginBonus2Data GameConfig::FindLoginBonusData(int dayBase0, const DailyLogin2DTO& dto) const {
    const int poolId = LoginBonus2Tools::GetPoolId(dayBase0, dto);
    // Day and pool must both match, since one day can have a row in several pools. The result is a
    // copy because the fallback below is a temporary.
    for (const LoginBonus2Data& row : loginBonus2)
        if (row.day == dayBase0 && row.poolid == poolId) return row;
    Log::Error("Failed to find login bonus reward data. Returning empty reward object.");
    return {};
}

LoginBonus2Data GameConfig::FindLoginBonusData(const DailyLogin2DTO& dto) const {
    return FindLoginBonusData(dto.loginBonusDayBase0, dto);
}

std::string GameConfig::GetDistanceString(bool isMetric) const {
    return VuskExtensions::Localize(isMetric ? playerStatsConfig.km : playerStatsConfig.mi);
}

}  // namespace vusk
