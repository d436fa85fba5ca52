/*
 * Brings a game to the state of a returning player and fills its map with things for a test. Begin
 * starts the game, writes the profile and the home area, then restarts so that the services load
 * what was saved. AddBuilding, AddUnit and AddOperation share one path: they fill in a record,
 * hand it to the spawner and answer the last scene object in the list. PlayOn must come before
 * Begin, which reads the home and the flag that it sets.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/NumberExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "platform/base/Log.h"
#include "server/geodata/Dataset.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

constexpr double MetersPerDegree = 111'320;
constexpr int StoredDecimals = 6;

void MarkBuilt(PurchaseTime& record) {
    // Both times lie a day before the tests' clock starts, so nothing is still under construction
    // when it is added.
    record.purchaseTimeStartUtc = record.purchaseTimeFinishUtc = StartOfTests().AddDays(-1);
}

}  // namespace

Vector2d TestWorld::At(double metersEast, double metersNorth) {
    const Vector2d centre{52.25, -1.4};
    // x is the latitude and y the longitude. A degree of longitude shrinks with the cosine of the
    // latitude, so metres east are stretched first: At(300, 0) gives 300 / 0.6122 = 490, which is
    // 0.004402 degrees, and so the longitude -1.395598.
    const Vector2d meters{metersNorth, metersEast / std::cos(centre.x * Math::DegToRad)};
    return VuskExtensions::ToLowerPrecision(centre + meters / MetersPerDegree, StoredDecimals);
}

void TestWorld::Begin() {
    Play();
    VuskLocationFeatures names{.cityName = "Alderbridge",
                               .regionName = "England",
                               .countryName = "United Kingdom",
                               .twoLetterCode = "GB"};
    if (isOnExtract) {
        // The names of a real place are the ones that the game's own geocoder gives it.
        const auto found = std::make_shared<std::optional<VuskLocationFeatures>>();
        Get<IReverseGeocodingService>().SearchForFeaturesAsync(
            home, [found](const auto&, const auto& features) { *found = features; }, true);
        const bool isNamed = RunUntil([&] { return VuskLocationFeatures::IsValid(*found); }, 30);
        // A failure leaves Begin here, with the profile still unprepared; the test that called it
        // runs on unless it checks for that.
        ASSERT_TRUE(isNamed) << "The geocoder names no country at " << home.x << "," << home.y;
        names = **found;
    }
    SaveGame& saved = Saved();
    saved.hasUserConfirmedLegalPolicies = saved.hasUserConfirmedAppTransparency = true;
    saved.isTutorial3Finished = saved.isHotspotTutorialFinished = true;
    saved.isTutorialChallengeClaimed = true;
    saved.isMasteryTutorial2Finished = saved.isAvatarTutorialFinished = true;
    saved.isAreasTutorialFinished = true;
    // The grid is laid out from where the first tutorial's operation was.
    saved.tutorialOp = std::make_shared<PlayerOperation>();
    saved.tutorialOp->coords = home;
    saved.homeBaseTwoLetterCode = names.twoLetterCode;
    saved.homeBaseCountryName = names.countryName;
    saved.homeBaseCityName = names.cityName;

    // The profile above keeps the names as they came, while the hub gets them normalized, so this
    // step stands between the two.
    names.Normalize();
    Hub().SetStartLocation(home);
    Hub().SetStartCountryName(names.countryName);
    Hub().SetStartRegionName(names.regionName);
    Hub().SetStartTwoLetterCountryCode(names.twoLetterCode);
    AddArea(home);
    hasTutorials = true;
    // Services that read the profile only when it is loaded must meet it as a returning player's.
    Restart();
}

void TestWorld::PlayOn(std::shared_ptr<const server::Dataset> map) {
    const server::LatLon centre = map->About().centre;
    home = VuskExtensions::ToLowerPrecision({centre.lat, centre.lon}, StoredDecimals);
    isOnExtract = true;
    // A running server keeps its map; the new one is served only after the restart.
    server->options.map = std::move(map);
    server->Restart();
    location.position = home;
}

void TestWorld::Restart(TimeSpan away) {
    Hub().Save({}, SaveTarget::LocalOnly);
    Kill();
    // The time passes while no game runs, so the next one meets it as an absence instead of
    // playing through it.
    PassTime(away);
    Play();
}

int TestWorld::AddArea(Vector2d coords) {
    return Get<PlayAreasController>().AddNewArea(coords);
}

SceneBuilding& TestWorld::AddBuilding(BuildingType type, Vector2d coords, int playArea) {
    const auto building = std::make_shared<PlayerBuilding>();
    building->buildingType = type;
    building->coords = coords;
    building->playArea = playArea;
    MarkBuilt(*building);
    Get<SpawnController>().Create(building);
    // Relies on the spawner having appended the new object at the end of the list.
    return *Get<SceneObjects>().AllSceneBuildings().back();
}

void TestWorld::SetLevel(const SceneBuilding& building, int level) {
    const auto upgrade = std::make_shared<PlayerObjectUpgrade>();
    upgrade->level = level;
    MarkBuilt(*upgrade);
    // Filed under the building's guid, so a second call replaces the level instead of adding to
    // it.
    Saved().buildingUpgradesIndividual[building.playerBuilding->guid] = upgrade;
}

SceneUnit& TestWorld::AddUnit(const SceneBuilding& home, std::string_view unitName) {
    const auto& config = Get<GameConfig>();
    // An empty name takes the first tier of the home's type; otherwise the name decides, and
    // nothing here checks that it suits the building.
    const UnitsData* data = unitName.empty()
                                ? config.FindUnitsData(home.GetBuildingType(), UnlockLevel::A)
                                : config.FindUnitData(unitName);
    if (!data) Log::Fatal("The test asks for a unit type that does not exist.");

    const auto unit = std::make_shared<PlayerUnit>();
    unit->dataId = data->id;
    // The unit starts at its building and is tied to it by guid, which still holds after a restart
    // when references do not.
    unit->coords = home.Coords();
    unit->playerBuildingGuid = home.playerBuilding->guid;
    MarkBuilt(*unit);
    Get<SpawnController>().Create(unit);
    return *Get<SceneObjects>().AllSceneUnits().back();
}

SceneOperation& TestWorld::AddOperation(Vector2d coords, double duration, int playArea) {
    const auto operation = std::make_shared<PlayerOperation>();
    operation->dataId = "1001";
    operation->coords = coords;
    operation->duration = duration;
    operation->playArea = playArea;
    operation->spawnTimeUtc = VuskDateTime::UtcNow();
    Get<SpawnController>().Create(operation);
    return *Get<SceneObjects>().AllSceneOperations().back();
}

void TestWorld::SendOnPatrol(SceneUnit& unit, Vector2d flag) {
    // The former patrol must go while the unit's record still refers to it; the last line then
    // points the record to the new one.
    Hub().DestroyPatrol(*unit.playerUnit);
    unit.Patrol(flag);
    const auto patrol = std::make_shared<PlayerPatrol>();
    patrol->coords = flag;
    patrol->buildingType = unit.playerUnit->GetData()->buildingtype;
    Get<SpawnController>().Create(patrol);
    unit.playerUnit->patrolGuid = patrol->guid;
}

void TestWorld::SetBalance(CurrencyType currency, int amount) {
    const std::string code = VUSKCurrencies::GetString(currency);
    server::BackendAdmin admin = server->Admin();
    // The backend takes a change, not a total: to get from 500 to 120 it is granted -380. The
    // profile is set to the total directly, so both sides agree.
    admin.GrantCurrency(PlayerId(), code, amount - admin.Balance(PlayerId(), code));
    Saved().inventory.SetVirtualCurrency(currency, amount);
}

SceneBuilding& TestWorld::Building(std::size_t index) {
    return *Get<SceneObjects>().AllSceneBuildings().at(index);
}

SceneUnit& TestWorld::Unit(std::size_t index) {
    return *Get<SceneObjects>().AllSceneUnits().at(index);
}

}  // namespace vusk::test
