/*
 * Resolves keys such as achievements, currencies, titles and weather names to sprite names. The
 * list lookups share one search and one helper that turns a missing entry into an empty name;
 * titles and mastery tasks have a default to fall back on. The weather list is copied into a map
 * on the first lookup, so it has to be complete by then. The reset methods rebuild their lists
 * with keys alone and drop the sprites entered before.
 */
#include "foundation/config/assets/SpriteLists.h"

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Log.h"
#include "progression/mastery/MasteryTask.h"

namespace vusk {
namespace {

// ResetEntries creates this many titles, with the indices 0 to 13.
constexpr int TitleCount = 14;

// Works for any entry type with a `sprite` member, and lets the result of FindFirst be passed on
// without a null check.
std::string SpriteOf(const auto* entry) {
    return entry ? entry->sprite : std::string();
}

// The member pointer chooses which of a title's pictures is read, so the normal and the locked
// lookup share the same fallback and warning.
std::string TitleSprite(const std::vector<TitleConfig>& configs, int index,
                        std::string TitleConfig::*sprite, const std::string& fallback) {
    const TitleConfig* config = FindFirst(configs, &TitleConfig::index, index);
    // An entry with an empty name is treated like a missing one, so titles fresh from ResetEntries
    // get the fallback.
    if (config && !(config->*sprite).empty()) return config->*sprite;
    Log::Warning("Failed to find sprite for index {}", index);
    return fallback;
}

}  // namespace

void AchievementSprite::MapColumns(TableRow& column) {
    column("task", task);
    column("sprite", sprite);
}

std::string AchievementSprites::FindSprite(AchievementTask task) const {
    return SpriteOf(FindFirst(sprites, &AchievementSprite::task, task));
}

void CurrencySprite::MapColumns(TableRow& column) {
    column("currency", currency);
    column("sprite", sprite);
}

std::string CurrencySprites::FindSprite(CurrencyType currency) const {
    // A missing entry and an entry without a sprite both arrive here as an empty name, so one
    // check covers the two.
    std::string sprite = SpriteOf(FindFirst(sprites, &CurrencySprite::currency, currency));
    // A price in money is written out and has no picture.
    if (sprite.empty() && currency != CurrencyType::RealMoney)
        Log::Warning("No picture for the currency {}", currency);
    return sprite;
}

void OperationSprite::MapColumns(TableRow& column) {
    column("category", category);
    column("sprite", sprite);
}

std::string OperationSprites::FindSprite(OperationCategory category) const {
    std::string sprite = SpriteOf(FindFirst(sprites, &OperationSprite::category, category));
    if (sprite.empty()) Log::Warning("No picture for the operation category {}", category);
    return sprite;
}

void OperationSprites::ResetEntries() {
    sprites.clear();
    for (const auto category : EnumValues<OperationCategory>())
        sprites.emplace_back().category = category;
}

void ShopContentConfig::MapColumns(TableRow& column) {
    column("bundleId", bundleId);
    column("sprite", sprite);
}

// An unknown bundle gives an empty name without a warning; the caller has to expect that.
std::string ShopContentDatabase::FindSprite(std::string_view bundleId) const {
    return SpriteOf(FindFirst(configs, &ShopContentConfig::bundleId, bundleId));
}

void BuildingConfig::MapColumns(TableRow& column) {
    column("buildingType", buildingType);
    column("iconSprite", iconSprite);
    column("iconSpriteWithColor", iconSpriteWithColor);
}

const BuildingConfig* BuildingsConfig::FindConfig(BuildingType buildingType) const {
    return FindFirst(buildingConfigs, &BuildingConfig::buildingType, buildingType);
}

void TitleConfig::MapColumns(TableRow& column) {
    column("index", index);
    column("sprite", sprite);
    column("lockedSprite", lockedSprite);
}

std::string PlayerTitlesConfig::FindSprite(int playerTitleIndex) const {
    return TitleSprite(configs, playerTitleIndex, &TitleConfig::sprite, defaultSprite);
}

// The last argument is this config's own `lockedSprite`, the common fallback, and not the title's
// member of the same name.
std::string PlayerTitlesConfig::FindLockedSprite(int playerTitleIndex) const {
    return TitleSprite(configs, playerTitleIndex, &TitleConfig::lockedSprite, lockedSprite);
}

void PlayerTitlesConfig::ResetEntries() {
    configs.clear();
    for (int index = 0; index < TitleCount; ++index) configs.emplace_back().index = index;
}

void NamedSprite::MapColumns(TableRow& column) {
    column("name", name);
    column("sprite", sprite);
}

std::string WeatherSprites::GetWeatherSprite(std::string_view key) const {
    return Find(WeatherPrefix, key);
}

std::string WeatherSprites::GetWeatherLoginSprite(std::string_view key) const {
    return Find(WeatherLoginPrefix, key);
}

const std::unordered_map<std::string, std::string>& WeatherSprites::WeatherSpritesDict() const {
    // The map is filled once. Sprites added to the list after that are not found, because nothing
    // here clears the map.
    if (!weatherSpritesDict.empty()) return weatherSpritesDict;
    // The binding takes exactly two members, so a further field in NamedSprite has to be added
    // here as well.
    for (const auto& [name, sprite] : weatherSpritesList)
        if (!weatherSpritesDict.emplace(name, sprite).second)
            Log::Error("Duplicate weather sprite {}. Keeping the first.", name);
    return weatherSpritesDict;
}

// The prefix and key are joined as they are and must match a listed name exactly, including case:
// the key "rain" is looked up as "weather_rain" or "DailyLogin_WeatherBG_rain".
std::string WeatherSprites::Find(std::string_view prefix, std::string_view key) const {
    const auto& sprites = WeatherSpritesDict();
    const auto found = sprites.find(std::string(prefix).append(key));
    return found == sprites.end() ? std::string() : found->second;
}

// The general sprite serves tasks that do not vary and building types without a picture of their
// own. An empty sprite for one of the four listed types is returned as it is.
std::string TaskSprite::GetSprite(BuildingType buildingType) const {
    if (!hasTypeSprites) return sprite;
    switch (buildingType) {
    case BuildingType::Hospital: return spriteHospital;
    case BuildingType::Firestation: return spriteFirestation;
    case BuildingType::Policestation: return spritePolicestation;
    case BuildingType::Workshop: return spriteWorkshop;
    default: return sprite;
    }
}

// Searches the unit sprites alone. A unit that is not listed gives an empty name, not the task's
// general sprite.
std::string TaskSprite::GetSprite(std::string_view unitName) const {
    return SpriteOf(FindFirst(unitSprites, &NamedSprite::name, unitName));
}

// The unit sprites have no column here, so reading a row leaves that list as it was.
void TaskSprite::MapColumns(TableRow& column) {
    column("task", task);
    column("sprite", sprite);
    column("hasTypeSprites", hasTypeSprites);
    column("spriteFirestation", spriteFirestation);
    column("spriteHospital", spriteHospital);
    column("spritePolicestation", spritePolicestation);
    column("spriteWorkshop", spriteWorkshop);
    column("hasUnitSprites", hasUnitSprites);
}

// The default stands in both for an unknown task and for a task whose sprite is empty.
std::string MasteryTaskSprites::FindSprite(std::string_view task) const {
    const std::string sprite = SpriteOf(FindFirst(sprites, &TaskSprite::task, task));
    return sprite.empty() ? defaultSprite : sprite;
}

// Here the default is for unknown tasks alone. Once the task has an entry, the answer of GetSprite
// is final, even when it is empty.
std::string MasteryTaskSprites::FindSprite(std::string_view task, BuildingType buildingType) const {
    const TaskSprite* entry = FindFirst(sprites, &TaskSprite::task, task);
    return entry ? entry->GetSprite(buildingType) : defaultSprite;
}

std::string MasteryTaskSprites::FindSprite(std::string_view task, std::string_view unitName) const {
    const TaskSprite* entry = FindFirst(sprites, &TaskSprite::task, task);
    return entry ? entry->GetSprite(unitName) : defaultSprite;
}

void MasteryTaskSprites::ResetEntries() {
    sprites.clear();
    for (const std::string_view task : MasteryTask::All) sprites.emplace_back().task = task;
}

}  // namespace vusk
