#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "map/geo/MapMath.h"
#include "platform/device/location/RegionInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AbstractMapController;
class CoroutineRunner;
class GameConfig;
class GameController;
class ICoords;
class IReverseGeocodingService;
class ISaveGameManager;
class ITracking;
class LocationService;
class SaveGame;
class VuskRoutingService;
struct PlayerBuilding;

/// Decides where a new player starts: at the device's position if there is one and its country has
/// routing servers, else in a capital. It also finds a street to show for places that have none.
class LocationHelper final : public Owner {
public:
    /// Where the geocoder's developer check asks.
    static constexpr Vector2d Graz{47.0824715, 15.4350017};
    /// Where the camera looks while no start location is known.
    static constexpr Vector2d Toronto{43.7184038, -79.5181405};
    // Handy places to try a start location at.
    static constexpr Vector2d Berlin{52.58785, 13.27697};
    static constexpr Vector2d Bratislava{48.1359244, 16.9758351};
    static constexpr Vector2d Stockholm{59.326242, 17.8419719};
    static constexpr Vector2d Melbourne{-37.802425, 144.966578};

    void Initialize();
    void Tick();

    // The start location.
    /// The player is new: the save game has neither a tutorial operation nor a building.
    bool RequestInitializeLocation() const;
    /// Asks the device, once a run; every later query falls back to the device's culture.
    void QueryLocation();
    /// Looks up the territory of the start location. The callback, if any, runs after a failure
    /// too.
    void QueryUserCountry(std::function<void()> callback = {});
    void SetValidUserLocation(bool isTutorialStart);
    /// Sets the territory from the device's culture, and the start location in its capital; at
    /// the start of the tutorial, where the device is known to be without asking, if it is.
    void FallbackToCurrentCultureLocation(bool isTutorialStart);
    /// Where the device is when nobody needs to be asked; none on a phone before it is asked.
    std::optional<Vector2d> KnownDevicePosition() const;
    /// Starts in the capital of `englishRegionName`, or of a served country in its place.
    void Fallback(std::string twoLetterCountryCode, std::string englishRegionName,
                  const std::string& englishCountryName);
    /// The capital; (0, 0) for an unknown country.
    Vector2d FindStartLocationFromCountry(const std::string& startCountryCode,
                                          const std::string& startCountryName) const;
    bool HasValidUserLocation() const { return hasValidUserLocation; }
    bool IsHomeBaseAtGPSLocation() const { return isHomeBaseAtGPSLocation; }
    /// The system itself asks the user when the location service starts.
    static bool AskUserToEnableGPS() { return true; }

    // Countries.
    /// Canada when the device's culture has no region.
    static RegionInfo CurrentCultureRegion();
    /// The English name of the home base's country.
    std::string FindPlayerCountry() const;

    // Streets.
    /// Replaces what is no street name by the city of the building nearest to `coords`, if given.
    std::string VerifyStreetDisplayName(const std::optional<std::string>& streetName,
                                        const ICoords* coords) const;
    /// The street of the nearest operation, hotspot or building that has one; else empty.
    std::string GenerateFallbackStreetName(Vector2d coords) const;
    /// By plain distance in degrees; null without a building.
    std::shared_ptr<PlayerBuilding> FindNearestBuilding(Vector2d coords) const;

    /// Of pointers to things with `Coords`: the first of the closest, or null. `distance` becomes
    /// its metres, or infinity.
    template <class Elements>
    static auto GetClosest(Elements&& elements, Vector2d refPos, double& distance) {
        std::remove_cvref_t<decltype(*elements.begin())> closest{};
        distance = std::numeric_limits<double>::infinity();
        for (const auto& element : elements) {
            const double metres = MapMath::Distance(element->Coords(), refPos);
            if (metres >= distance) continue;
            distance = metres;
            closest = element;
        }
        return closest;
    }

    bool IsAllScenesLoaded() const { return isAllScenesLoaded; }
    /// Null until the map's scene is loaded.
    AbstractMapController* MapController();

    Event<> OnHasValidUserLocation;

private:
    Routine QueryDevice();
    Routine StartAtReading();
    void FallBackUnlessServed();

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IReverseGeocodingService> reverseGeocodingService;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITracking> tracking;
    Inject<LocationService> locationService;
    Inject<VuskRoutingService> vuskRoutingService;

    std::shared_ptr<SaveGame> saveGame;
    Handle<AbstractMapController> mapController;
    RoutineHandle query;
    int retriesOnFailure = 999;
    bool retryFromFailure = false;
    bool isFirstQuery = true;
    bool isAllScenesLoaded = false;
    bool hasValidUserLocation = false;
    bool isHomeBaseAtGPSLocation = false;
};

}  // namespace vusk
