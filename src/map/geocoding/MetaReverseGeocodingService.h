#pragma once

#include <memory>

#include "map/geocoding/IReverseGeocodingService.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class CoroutineRunner;
class ISaveGameManager;
class ITitleData;
class MapBoxReverseGeocodingService;
class NominatimReverseGeocodingService;
class SaveGame;
struct PeriodicQuota;

/// The game's geocoder. It asks the map service while the player's weekly quota lasts, and
/// Nominatim when that is used up or the answer names no country.
class MetaReverseGeocodingService final : public IReverseGeocodingService, public Owner {
public:
    void Initialize();

    void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                bool forceEnglishLanguage) override;

    /// Also true while it cannot tell. Asking in a new week starts that week's count.
    bool IsOverMapboxGeocodingQuota();
    /// The week of the year: the first holds 1 January, and each later one begins on a Monday.
    static int MapboxGeocodingQuotaPeriod();
    /// Null without a save game.
    PeriodicQuota* MapboxGeocodingQuota() const;

private:
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; }
    Routine Search(Vector2d coords, Callback callback, bool forceEnglishLanguage);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITitleData> titleData;
    Inject<MapBoxReverseGeocodingService> mapBoxReverseGeocodingService;
    Inject<NominatimReverseGeocodingService> nominatimReverseGeocodingService;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
