#pragma once

#include <filesystem>
#include <string>

#include "foundation/config/assets/ComboConfigs.h"
#include "foundation/config/assets/CountryCapitalsGeoCoordinates.h"
#include "foundation/config/assets/CountryFlagsConfig.h"
#include "foundation/config/assets/InfoScreenData.h"
#include "foundation/config/assets/LeagueConfigs.h"
#include "foundation/config/assets/POIConfig.h"
#include "foundation/config/assets/PlayerStatsConfig.h"
#include "foundation/config/assets/SeasonsSkinConfig.h"
#include "foundation/config/assets/SpriteLists.h"
#include "foundation/config/assets/UnitsConfig.h"
#include "foundation/config/tables/EconomyTables.h"
#include "foundation/config/tables/ProgressionTables.h"
#include "foundation/config/tables/WorldTables.h"
#include "platform/base/Result.h"
#include "progression/profile/AvatarsConfig.h"

namespace vusk {

/// The tables and asset configurations as they were authored. It needs no running game, so tools
/// can read it too; the game reaches it through `GameConfig`.
struct GameData {
    /// Reads "tables/" and "assets/" of a content folder. A failure names file, row and column.
    static Result<GameData> Load(const std::filesystem::path& contentFolder);
    /// What ships with the game. A malformed file ends the process with that message.
    static GameData Shipped();

    Units units;
    UnitCostsV2 unitCostsV2;
    UnitUpgradesV2 unitUpgradesV2;
    BuildingCostsV2 buildingCostsV2;
    BuildingUpgradesV2 buildingUpgradesV2;
    PlayAreaCosts playAreaCosts;
    Operations operations;
    Hotspots hotspots;
    GameSettings gameSettingsDatabase;
    LoginBonus2 loginBonus2;
    LeagueRewards leagueRewards;
    LeagueRewards2 leagueRewards2;
    AchievementRewards achievementRewards;
    ShopBundlesPricing shopBundlesPricing;
    ShopBundlesContent shopBundlesContent;
    ComboRewardTables comboRewardTables;
    MasteryTasks masteryTasks;
    MasteryChallengeSets masteryMilestones;
    PlayerTitles playerTitles;
    EmergencyBonusTiers emergencyBonusTiers;
    LocationRewards locationRewards;

    CurrencySprites currencySprites;
    AchievementSprites achievementSprites;
    OperationSprites operationSprites;
    LeagueConfigs leagueConfigs;
    ShopContentDatabase shopContent;
    BuildingsConfig buildingsConfig;
    UnitsConfig unitsConfig;
    POIConfig poiConfig;
    CountryFlagsConfig countryFlagsConfig;
    ComboConfigs comboConfigs;
    SeasonsSkinConfig seasonsSkinConfig;
    PlayerStatsConfig playerStatsConfig;
    AvatarsConfig avatarsConfig;
    MasteryTaskSprites masteryTaskSprites;
    PlayerTitlesConfig playerTitlesConfig;
    WeatherSprites weatherSprites;
    InfoScreenData infoScreenData;
    CountryCapitalsGeoCoordinates countryGeoCoordinates;
    /// The JSON list of countries with their continents.
    std::string countryContinentsList;
};

}  // namespace vusk
