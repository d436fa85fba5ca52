/*
 * Fills a GameData from a content folder: the CSV files of "tables" first, then those of "assets",
 * then a JSON text that is kept unparsed. Both folders go through a reader that remembers its
 * first failure and skips every later file, so the loading functions can list their files without
 * checking each one. Load passes such a failure on to its caller, while Shipped treats it as
 * fatal. Rows are stored as they were read.
 */
#include "foundation/config/GameData.h"

#include "foundation/config/tables/TableReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vusk {
namespace {

/// Reads the CSV files of one folder, each into its destination, until one fails.
class FolderReader {
public:
    explicit FolderReader(std::filesystem::path folder) : folder(std::move(folder)) {}

    // For sheets that are kept as a Table. The type of the destination picks the overload.
    template <class Row>
    void operator()(const char* name, Table<Row>& table) {
        // Tests the outcome before replacing it, so that a later success cannot hide an earlier
        // failure.
        if (outcome) outcome = ReadTable(PathOf(name), table);
    }

    // For asset lists, which are plain vectors of rows.
    template <class Row>
    void operator()(const char* name, std::vector<Row>& rows) {
        if (outcome) outcome = ReadRows(PathOf(name), rows);
    }

    // For files whose rows do not simply become elements of one list: the callback gets the
    // columns of each row and decides where they go.
    void operator()(const char* name, const std::function<void(TableRow&)>& readRow) {
        if (outcome) outcome = TableRow::ReadAll(PathOf(name), readRow);
    }

    // Has to start out as a success, or no file would be read. It is to be looked at after the
    // last read.
    Result<> outcome;

private:
    // The += adds the extension without a separator, so "Units" becomes "Units.csv" inside the
    // folder.
    std::filesystem::path PathOf(const char* name) const { return (folder / name) += ".csv"; }

    std::filesystem::path folder;
};

// No table here depends on another, so the order of the reads decides only which of several bad
// files is reported.
Result<> LoadTables(const std::filesystem::path& folder, GameData& data) {
    FolderReader read(folder);
    read("Units", data.units);
    read("UnitCostsV2", data.unitCostsV2);
    read("UnitUpgradesV2", data.unitUpgradesV2);
    read("BuildingCostsV2", data.buildingCostsV2);
    read("BuildingUpgradesV2", data.buildingUpgradesV2);
    read("PlayAreaCosts", data.playAreaCosts);
    read("Operations", data.operations);
    read("Hotspots", data.hotspots);
    read("GameSettings", data.gameSettingsDatabase);
    read("LoginBonus2", data.loginBonus2);
    read("LeagueRewards", data.leagueRewards);
    read("LeagueRewards2", data.leagueRewards2);
    read("AchievementRewards", data.achievementRewards);
    read("ShopBundlesPricing", data.shopBundlesPricing);
    read("ShopBundlesContent", data.shopBundlesContent);
    read("ComboRewardTables", data.comboRewardTables);
    read("MasteryTasks", data.masteryTasks);
    // The sheet and the field have different names: the challenge sets are what the rest of the
    // code calls mastery milestones.
    read("MasteryChallengeSets", data.masteryMilestones);
    read("PlayerTitles", data.playerTitles);
    read("EmergencyBonusTiers", data.emergencyBonusTiers);
    read("LocationRewards", data.locationRewards);
    return read.outcome;
}

/// The values that asset configurations hold beside their lists.
void MapAssetDefaults(TableRow& column, GameData& data) {
    // One row supplies defaults for several configurations. Each call writes to the same fields,
    // so the file is meant to have a single row.
    column("km", data.playerStatsConfig.km);
    column("mi", data.playerStatsConfig.mi);
    column("kmSquare", data.playerStatsConfig.kmSquare);
    column("miSquare", data.playerStatsConfig.miSquare);
    column("maxSortingPrio", data.poiConfig.maxSortingPrio);
    column("defaultTaskSprite", data.masteryTaskSprites.defaultSprite);
    column("defaultTitleSprite", data.playerTitlesConfig.defaultSprite);
    column("lockedTitleSprite", data.playerTitlesConfig.lockedSprite);
    column("avatarEmptyElement", data.avatarsConfig.spriteEmptyElement);
    column("avatarEmptyMenuDisplay", data.avatarsConfig.spriteEmptyMenuDisplay);
}

// Attaches the row's sprite to every entry with the same task. A row whose task has no entry is
// dropped without a message.
void AddTaskUnitSprite(TableRow& column, MasteryTaskSprites& taskSprites) {
    std::string task;
    NamedSprite unitSprite;
    column("task", task);
    // The sprite takes its own columns from the same row that held the task.
    unitSprite.MapColumns(column);
    for (TaskSprite& entry : taskSprites.sprites)
        if (entry.task == task) entry.unitSprites.push_back(unitSprite);
}

Result<> LoadAssets(const std::filesystem::path& folder, GameData& data) {
    FolderReader read(folder);
    read("CurrencySprites", data.currencySprites.sprites);
    read("AchievementSprites", data.achievementSprites.sprites);
    read("OperationSprites", data.operationSprites.sprites);
    read("LeagueConfigs", data.leagueConfigs.configs);
    read("ShopContentDatabase", data.shopContent.configs);
    read("BuildingsConfig", data.buildingsConfig.buildingConfigs);
    read("UnitTypeConfigs", data.unitsConfig.typeConfigs);
    read("UnitConfigs", data.unitsConfig.unitConfigs);
    read("POIConfig", data.poiConfig.pointsOfInterest);
    read("ComboConfigs", data.comboConfigs.comboConfigs);
    read("SeasonSkins", data.seasonsSkinConfig.seasonsDataIceCreamTruck);
    read("PlayerStatsConfig", data.playerStatsConfig.configs);
    read("AvatarPieces", [&data](TableRow& column) { data.avatarsConfig.ReadPiece(column); });
    // Must be read before the unit sprites below, which are added to the entries it creates. The
    // other way round, they would find no task and be lost.
    read("MasteryTaskSprites", data.masteryTaskSprites.sprites);
    read("MasteryTaskUnitSprites",
         [&data](TableRow& column) { AddTaskUnitSprite(column, data.masteryTaskSprites); });
    read("PlayerTitlesConfig", data.playerTitlesConfig.configs);
    read("WeatherSprites", data.weatherSprites.weatherSpritesList);
    read("InfoScreenData", [&data](TableRow& column) {
        // Appends an empty name for each row and lets the column fill it in place.
        column("infoScreenPopupName", data.infoScreenData.infoScreenPopupNames.emplace_back());
    });
    read("CountryCapitals", data.countryGeoCoordinates.countryCapitalGeoCoordinates);
    read("AssetDefaults", [&data](TableRow& column) { MapAssetDefaults(column, data); });
    return read.outcome;
}

}  // namespace

Result<GameData> GameData::Load(const std::filesystem::path& contentFolder) {
    GameData data;
    // Stops at the first folder that fails, and the partly filled data is discarded.
    if (auto read = LoadTables(contentFolder / "tables", data); !read) return Failure{read.Error()};
    if (auto read = LoadAssets(contentFolder / "assets", data); !read) return Failure{read.Error()};

    const auto continentsFile = contentFolder / "assets" / "CountryContinents.json";
    auto continents = ReadFile(continentsFile);
    if (!continents) return Failure{continentsFile.string() + ": the file cannot be read"};
    data.countryContinentsList = std::move(*continents);
    // Only the path is set; no flag is read here, so a missing folder does not make loading fail.
    data.countryFlagsConfig.atlas = contentFolder / "art" / "flags";
    return data;
}

GameData GameData::Shipped() {
    auto data = Load(ContentPath());
    // Fatal ends the process, so the line below is reached only with a value. That value is moved
    // out, which spares a copy of all the tables.
    if (!data) Log::Fatal(data.Error());
    return std::move(*data);
}

}  // namespace vusk
