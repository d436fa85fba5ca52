/*
 * Settles where a new player starts and in which territory, and stores both in `GameController`.
 * `QueryDevice` waits for the location service, takes its reading, has the geocoder name the
 * territory and swaps in a served country if that one is not valid for routing. A timeout or a
 * later query goes through the device's culture instead, and a failed service is queried again
 * from `Tick`. `SetValidUserLocation` then announces the result. The street and building searches
 * only read the save game.
 */
#include "map/location/LocationHelper.h"

#include <ranges>

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/TextExtensions.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/AbstractMapController.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/location/LocationService.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/Tutorial3Controller.h"

namespace vusk {
namespace {

constexpr double DesiredAccuracyMetres = 500;
constexpr double UpdateDistanceMetres = 500;
constexpr int SecondsToInitialize = 20;

}  // namespace

void LocationHelper::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
    gameController->OnAllScenesLoaded.Subscribe(this, [this] { isAllScenesLoaded = true; });
}

void LocationHelper::Tick() {
    if (!retryFromFailure || retriesOnFailure <= 0) return;
    // Cleared before the query, so that a failure during it can raise the flag again for a later
    // tick. For a player who is still new the repeated query is no longer the first, so it ends in
    // the culture fallback.
    retryFromFailure = false;
    --retriesOnFailure;
    QueryLocation();
    Log::Info("QueryLocation after failure. retriesOnFailure: {}", retriesOnFailure);
}

AbstractMapController* LocationHelper::MapController() {
    if (!mapController) mapController = FindInScene<AbstractMapController>();
    return mapController;
}

bool LocationHelper::RequestInitializeLocation() const {
    return saveGame && !saveGame->tutorialOp && saveGame->buildings.empty();
}

// Does nothing before a save game is loaded. A new player gets a start location; for others the
// geocoder is asked only if both the country name and the region name are missing, so one stored
// name is enough to skip it.
void LocationHelper::QueryLocation() {
    Log::Info("RequestInitializeLocation: {}", RequestInitializeLocation() ? "True" : "False");
    if (!saveGame) return;
    if (RequestInitializeLocation()) {
        query.Stop();
        query = coroutineRunner->StartRoutine(QueryDevice());
    } else if (Text::IsNullOrEmpty(saveGame->startCountryName) &&
               Text::IsNullOrEmpty(saveGame->startRegionName)) {
        QueryUserCountry();
    }
}

Routine LocationHelper::QueryDevice() {
    // `std::exchange` returns the old value and leaves false behind: the first call sees true and
    // goes on to the device, the second sees false and takes the culture.
    if (!std::exchange(isFirstQuery, false)) {
        FallbackToCurrentCultureLocation(false);
        co_return;
    }

    Log::Info("Input.location.Start() before");
    locationService->Start(DesiredAccuracyMetres, UpdateDistanceMetres);
    Log::Info("Input.location.Start() after");

    // One step is one second of waiting. A service that is ready after three waits leaves 17; one
    // that still initializes after twenty leaves 0, which the check below takes for a timeout.
    int countdown = SecondsToInitialize;
    for (; locationService->Status() == LocationStatus::Initializing && countdown > 0; --countdown)
        co_await Seconds{1};
    if (countdown == 0) {
        Log::Warning("Location Service failed to initialize by timeout");
        Log::Warning(
            "Location Service failed to initialize, handle as if LocationRequest was denied");
        FallbackToCurrentCultureLocation(false);
        locationService->Stop();
        co_return;
    }

    Log::Info("Location service timer stopped at {}", countdown);
    Log::Info("Input.location.status: {}", locationService->Status());
    if (locationService->Status() == LocationStatus::Failed) {
        Log::Warning("Unable to determine device location");
        // Unlike the timeout, this sets no location yet; `Tick` picks up the flag and starts the
        // next query.
        retryFromFailure = true;
        co_return;
    }

    co_await StartAtReading();
    SetValidUserLocation(false);
    locationService->Stop();
    Log::Info("Input.location.Stop() after");
}

Routine LocationHelper::StartAtReading() {
    tracking->TrackEvent("GPSIsEnabled");
    const LocationReading reading = locationService->LastReading();
    Log::Info("Location: {} {} {} {} {}", reading.coords.x, reading.coords.y, reading.altitude,
              reading.horizontalAccuracy, reading.timestamp);
    // (0, 0) counts as no reading: the start location and the GPS flag stay as they were, and no
    // territory is looked up.
    if (reading.coords == Vector2d{}) co_return;

    gameController->SetStartLocation(reading.coords);
    isHomeBaseAtGPSLocation = true;
    // Lets this routine wait for the geocoder's callback. `done` comes after the check, because
    // the routine may go on once it is called, and a served country must be in place by then.
    Pending<> checked;
    QueryUserCountry([this, done = checked.Callback()] {
        FallBackUnlessServed();
        done();
    });
    co_await checked;
}

void LocationHelper::FallBackUnlessServed() {
    const bool isValidCountry = vuskRoutingService->IsValidCountry(
        gameController->StartTwoLetterCountryCode(), gameController->StartRegionName(),
        gameController->StartCountryName());
    Log::Info("isValidCountry: {}", isValidCountry ? "True" : "False");
    if (isValidCountry) return;

    std::string code;
    std::string name;
    vuskRoutingService->GetRandomValidTwoLetterCountryCodeAndRegion(code, name);
    // This also moves the start location from the reading to the capital of the replacement.
    Fallback(code, name, "");
}

void LocationHelper::QueryUserCountry(std::function<void()> callback) {
    Log::Info("FindUserCountry()");
    // Holds a copy of the callback, since the parameter is gone once this method returns. No
    // answer is treated as one with blank fields, so the callback still runs and the stored
    // territory stays.
    const auto keepTerritory = [this, callback](const VuskLocation& /*location*/,
                                                const std::optional<VuskLocationFeatures>& answer) {
        const VuskLocationFeatures found = answer.value_or(VuskLocationFeatures{});
        GameController& hub = *gameController;
        // Each field is kept on its own: an answer with a country code but a blank region changes
        // the code and leaves the stored region.
        if (!Text::IsBlank(found.twoLetterCode))
            hub.SetStartTwoLetterCountryCode(found.twoLetterCode);
        Log::Info("User country code: {}", hub.StartTwoLetterCountryCode());
        if (!Text::IsBlank(found.regionName)) hub.SetStartRegionName(found.regionName);
        Log::Info("User region: {}", hub.StartRegionName());
        if (!Text::IsBlank(found.countryName)) hub.SetStartCountryName(found.countryName);
        Log::Info("User country name: {}", hub.StartCountryName());
        if (callback) callback();
    };
    reverseGeocodingService->SearchForFeaturesAsync(gameController->StartLocation(),
                                                    Guard(this, keepTerritory), true);
}

void LocationHelper::SetValidUserLocation(bool isTutorialStart) {
    // Set before the event, so that a listener asking `HasValidUserLocation` gets true.
    hasValidUserLocation = true;
    OnHasValidUserLocation();
    if (isTutorialStart) return;
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [] {
        if (auto* tutorial = Tutorial3Controller::Instance())
            tutorial->CompleteTask(Tutorial3Task::_1_AskForGPS);
    });
}

void LocationHelper::FallbackToCurrentCultureLocation(bool isTutorialStart) {
    const RegionInfo region = CurrentCultureRegion();
    const std::string name = Text::ToLower(region.englishName);
    // The lower-case name serves as region and as country, for instance "austria" for Austria.
    // `Fallback` has to come before the known position below, because it sets the start location
    // itself and would overwrite it.
    Fallback(region.twoLetterISORegionName, name, name);
    // At the welcome, a capital far from the device would show a map that nobody is near; later
    // the device has been asked and could not tell.
    if (const auto known = KnownDevicePosition(); known && isTutorialStart)
        gameController->SetStartLocation(*known);
    SetValidUserLocation(isTutorialStart);
}

std::optional<Vector2d> LocationHelper::KnownDevicePosition() const {
    const auto known = locationService->KnownPosition();
    if (!known || *known == Vector2d{}) return std::nullopt;
    return known;
}

void LocationHelper::Fallback(std::string twoLetterCountryCode, std::string englishRegionName,
                              const std::string& englishCountryName) {
    if (!vuskRoutingService->IsValidCountry(twoLetterCountryCode, englishRegionName,
                                            englishCountryName)) {
        Log::Error("Invalid country code {}. Falling back to a random valid country",
                   twoLetterCountryCode);
        // Overwrites both parameters, which are taken by value. The code, name and capital set
        // below thus all come from the same pair.
        vuskRoutingService->GetRandomValidTwoLetterCountryCodeAndRegion(twoLetterCountryCode,
                                                                        englishRegionName);
    }
    gameController->SetStartTwoLetterCountryCode(twoLetterCountryCode);
    gameController->SetStartCountryName(englishRegionName);
    gameController->SetStartLocation(
        FindStartLocationFromCountry(twoLetterCountryCode, englishRegionName));
}

Vector2d LocationHelper::FindStartLocationFromCountry(const std::string& startCountryCode,
                                                      const std::string& startCountryName) const {
    const auto capital =
        gameConfig->countryGeoCoordinates.TryGetCapitalCoords(startCountryCode, startCountryName);
    if (!capital) Log::Error("Can not find {} in countryGeoCoordinates.", startCountryName);
    return capital.value_or(Vector2d{});
}

RegionInfo LocationHelper::CurrentCultureRegion() {
    const auto region = RegionInfo::FromCulture(Inject<Device>()->CultureName());
    if (region) return *region;
    Log::Warning("Failed to get regioninfo for CurrentCulture. Exception: {}", region.Error());
    // Dereferenced without a check, so the code here has to be one that `RegionInfo` knows.
    return *RegionInfo::FromCode("CA");
}

std::string LocationHelper::FindPlayerCountry() const {
    const std::string code = saveGame ? saveGame->homeBaseTwoLetterCode.value_or("") : "";
    const auto region = RegionInfo::FromCode(code);
    if (region) return region->englishName;
    Log::Error(
        "Failed to get region info from homeBaseTwoLetterCode {}. Falling back to us as region. "
        "Exception: {}",
        code, region.Error());
    return RegionInfo::FromCode("US")->englishName;
}

// A missing name gives an empty text. A valid name, or one without `coords`, comes back unchanged.
// An invalid one gives way to the nearest building's city, empty if that building has none, and
// stays only if there is no building.
std::string LocationHelper::VerifyStreetDisplayName(const std::optional<std::string>& streetName,
                                                    const ICoords* coords) const {
    if (!streetName) return "";
    if (VuskExtensions::IsValidStreetName(*streetName) || !coords) return *streetName;
    const auto building = FindNearestBuilding(coords->Coords());
    return building ? building->cityName.value_or("") : *streetName;
}

std::shared_ptr<PlayerBuilding> LocationHelper::FindNearestBuilding(Vector2d coords) const {
    // The check for emptiness is required, since `std::ranges::min` needs at least one element. It
    // returns the first of equal ones, which is why the order of the view decides a tie.
    if (!saveGame || saveGame->buildings.empty()) return nullptr;
    // Backwards, so that the newest of equally near buildings wins.
    return std::ranges::min(saveGame->buildings | std::views::reverse, {},
                            [coords](const auto& it) { return (it->coords - coords).Length(); });
}

std::string LocationHelper::GenerateFallbackStreetName(Vector2d coords) const {
    if (!saveGame) return "";
    std::string street;
    double nearest = std::numeric_limits<double>::infinity();
    // Lets a list replace the street only if its closest record beats the lists before it. With an
    // operation at 120 m, a hotspot at 80 m and a building at 80 m, the hotspot's street stays.
    // `hasStreet` must let through only records with a street name, because that is dereferenced
    // unchecked.
    const auto consider = [&](const auto& records, auto hasStreet) {
        double distance = 0;
        const auto closest = GetClosest(records | std::views::filter(hasStreet), coords, distance);
        // An empty list reports infinity, which is never below `nearest`, so a null `closest` is
        // not dereferenced.
        if (distance >= nearest) return;
        nearest = distance;
        street = *closest->streetName;
    };
    const auto isOnStreet = [](const auto& record) { return !record->IsFallbackLocation(); };
    consider(saveGame->operations, isOnStreet);
    consider(saveGame->hotspots, isOnStreet);
    // A geocoder that found neither road nor number joins the two to a single blank.
    consider(saveGame->buildings, [](const auto& building) {
        return !Text::IsNullOrEmpty(building->streetName) && building->streetName != " ";
    });
    return street;
}

}  // namespace vusk
