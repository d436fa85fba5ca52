#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/weather/WeatherEnabledCountries.h"
#include "map/weather/WeatherResponse.h"
#include "map/weather/WeatherTag.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class ISaveGameManager;
class ISessionController;
class ITitleData;
class PlayAreasController;
class SaveGame;
struct PlayerArea;

/// Knows the present weather of each play area. It asks the backend at the start, in each new
/// session and for a new area, unless the player's country has no weather. Nothing is saved.
class WeatherManager : public Owner {
public:
    using Responses = std::map<int, OpenWeatherAPI::WeatherResponse>;

    void Initialize();

    bool IsServiceEnabled() const { return isServiceEnabled; }
    /// By play area.
    const Responses& AreaWeather() const { return areaWeather; }
    /// Empty for an area whose weather is not known.
    std::vector<WeatherTag> GetWeatherTagsForOperations(int playArea) const;
    /// `Undefined` for an area whose weather is not known.
    WeatherTag GetWeatherTagsForWeatherUI(int playArea) const;

    // Empty when there is no such sprite.
    std::string GetWeatherSprite(std::string_view key) const;
    std::string GetWeatherLoginSprite(std::string_view key) const;
    static double ConvertCelsiusToFahrenheit(double celsius);

    /// The cheat menu offers it, but the weather cannot be cheated.
    void SetDebugWeather(WeatherTag /*tag*/) {}

    Event<> OnWeatherDataChanged;
    /// Whenever the state was looked at, changed or not.
    Event<> OnServiceStateChanged;

private:
    void OnTitleDataLoaded(bool success);
    void TryStartService();
    void CheckEnableService();
    void GetWeatherForAllAreas();
    void OnPlayAreaAdded();
    bool HasWeatherFor(const PlayerArea& area) const;
    void RequestWeather(const PlayerArea& area);

    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISessionController> sessionController;
    Inject<ITitleData> titleData;
    Inject<PlayAreasController> playAreasController;

    WeatherEnabledCountries weatherEnabledCountries;
    std::shared_ptr<SaveGame> saveGame;
    Responses areaWeather;
    bool isServiceInitialized = false;
    bool isServiceEnabled = false;
    bool titleDataIsLoaded = false;
    double timeRealLastGetAllWeather = 0;
};

}  // namespace vusk
