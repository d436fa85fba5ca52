#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "foundation/config/tables/TableEnums.h"
#include "progression/achievements/AchievementTask.h"
#include "state/economy/CurrencyType.h"
#include "state/records/BuildingType.h"

// Which picture stands for what. A sprite is named "group/name", after its file in content/art;
// the empty name is no sprite. Each lookup answers the first entry of its key.

namespace vusk {

struct AchievementSprite {
    AchievementTask task{};
    std::string sprite;

    void MapColumns(TableRow& column);
};

/// The icon of each achievement.
struct AchievementSprites {
    std::vector<AchievementSprite> sprites;

    std::string FindSprite(AchievementTask task) const;
};

struct CurrencySprite {
    CurrencyType currency{};
    std::string sprite;

    void MapColumns(TableRow& column);
};

/// The icon of each currency.
struct CurrencySprites {
    std::vector<CurrencySprite> sprites;

    std::string FindSprite(CurrencyType currency) const;
};

struct OperationSprite {
    OperationCategory category{};
    std::string sprite;

    void MapColumns(TableRow& column);
};

/// The icon of each category of operation.
struct OperationSprites {
    std::vector<OperationSprite> sprites;

    std::string FindSprite(OperationCategory category) const;
    /// For authoring: one entry for each category, without a picture.
    void ResetEntries();
};

struct ShopContentConfig {
    std::string bundleId;
    std::string sprite;

    void MapColumns(TableRow& column);
};

/// The picture of each shop bundle.
struct ShopContentDatabase {
    std::vector<ShopContentConfig> configs;

    std::string FindSprite(std::string_view bundleId) const;
};

struct BuildingConfig {
    BuildingType buildingType{};
    std::string iconSprite;
    std::string iconSpriteWithColor;

    void MapColumns(TableRow& column);
};

/// The icons of each type of building.
struct BuildingsConfig {
    std::vector<BuildingConfig> buildingConfigs;

    const BuildingConfig* FindConfig(BuildingType buildingType) const;
};

struct TitleConfig {
    int index = 0;
    std::string sprite;
    std::string lockedSprite;

    void MapColumns(TableRow& column);
};

/// The emblem of each player title. A title without one is warned about and gets the default.
struct PlayerTitlesConfig {
    std::string defaultSprite;
    std::string lockedSprite;
    std::vector<TitleConfig> configs;

    std::string FindSprite(int playerTitleIndex) const;
    std::string FindLockedSprite(int playerTitleIndex) const;
    /// For authoring: one entry for each title, without pictures.
    void ResetEntries();
};

/// A sprite that is asked for by a name other than its file's.
struct NamedSprite {
    std::string name;
    std::string sprite;

    void MapColumns(TableRow& column);
};

/// The weather's badges and the backgrounds of the login bonus.
class WeatherSprites {
public:
    static constexpr std::string_view WeatherPrefix = "weather_";
    static constexpr std::string_view WeatherLoginPrefix = "DailyLogin_WeatherBG_";

    std::string GetWeatherSprite(std::string_view key) const;
    std::string GetWeatherLoginSprite(std::string_view key) const;
    /// Built on first use. Of two sprites with one name the first stays.
    const std::unordered_map<std::string, std::string>& WeatherSpritesDict() const;

    std::vector<NamedSprite> weatherSpritesList;

private:
    std::string Find(std::string_view prefix, std::string_view key) const;

    mutable std::unordered_map<std::string, std::string> weatherSpritesDict;
};

struct TaskSprite {
    std::string task;
    std::string sprite;
    bool hasTypeSprites = false;
    std::string spriteFirestation;
    std::string spriteHospital;
    std::string spritePolicestation;
    std::string spriteWorkshop;
    bool hasUnitSprites = false;
    std::vector<NamedSprite> unitSprites;

    std::string GetSprite(BuildingType buildingType) const;
    std::string GetSprite(std::string_view unitName) const;
    void MapColumns(TableRow& column);
};

/// The icon of each mastery task; some vary with the building type or unit that a challenge names.
struct MasteryTaskSprites {
    std::string defaultSprite;
    std::vector<TaskSprite> sprites;

    std::string FindSprite(std::string_view task) const;
    std::string FindSprite(std::string_view task, BuildingType buildingType) const;
    std::string FindSprite(std::string_view task, std::string_view unitName) const;
    /// For authoring: one entry for each task, without pictures.
    void ResetEntries();
};

}  // namespace vusk
