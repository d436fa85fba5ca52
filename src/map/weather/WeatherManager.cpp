/*
 * Fetches a weather report for each play area through a backend function and keeps the latest one
 * by area id. The service starts once the save game and the outcome of the title data have both
 * arrived, in either order; it then checks the player's country and asks for all areas. New
 * sessions repeat the full round, while an added area asks only for what is lacking. Answers land
 * in areaWeather and raise OnWeatherDataChanged, and tags are derived from the stored report at
 * each lookup.
 */
#include "map/weather/WeatherManager.h"

#include "backend/account/ISessionController.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "map/areas/PlayAreasController.h"
#include "map/weather/WeatherTags.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "state/records/PlayerArea.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

using OpenWeatherAPI::WeatherResponse;

constexpr double MinSecondsBetweenGetAllWeather = 60;
/// How far an area may lie from the place that its weather is for, in degrees.
constexpr double Delta = 0.1;

void LogFailedRequest() {
    Log::Error("[Weather Manager] Weather API request failed");
}

}  // namespace

void WeatherManager::Initialize() {
    weatherEnabledCountries.serializedJson =
        ReadFile(ContentPath("assets/WeatherEnabledCountries.json")).value_or("");
    // Backdated by 61 seconds so that the first round passes the 60-second limit: at a clock
    // reading of 5 this becomes -56, and 5 - (-56) = 61.
    timeRealLastGetAllWeather = Time::Real() - MinSecondsBetweenGetAllWeather - 1;

    titleData->OnDataLoaded.Subscribe(this, &WeatherManager::OnTitleDataLoaded);
    saveGameManager->OnSaveGameLoaded.Subscribe(this, [this](const auto& loaded) {
        saveGame = loaded;
        TryStartService();
    });
    playAreasController->OnAreaAdded.Subscribe(this, &WeatherManager::OnPlayAreaAdded);
    sessionController->OnNewSession.Subscribe(this, &WeatherManager::GetWeatherForAllAreas);
}

void WeatherManager::OnTitleDataLoaded(bool success) {
    if (success) {
        const std::string json = titleData->GetString("WeatherEnabledCountries", "");
        if (!Text::IsBlank(json)) weatherEnabledCountries.LoadFromJson(json);
    }
    // Set on failure too, since the shipped list can serve; waiting for success would leave the
    // service unstarted.
    titleDataIsLoaded = true;
    TryStartService();
}

void WeatherManager::TryStartService() {
    // Both loading events come through here, and the later one gets past this line. The flag keeps
    // further save loads from starting the service again.
    if (!saveGame || !titleDataIsLoaded || isServiceInitialized) return;
    isServiceInitialized = true;
    CheckEnableService();
    GetWeatherForAllAreas();
}

void WeatherManager::CheckEnableService() {
    if (!saveGame) return;
    // Without a country code the previous verdict stays, which is false at first. Listeners are
    // told either way.
    if (const auto& code = saveGame->startTwoLetterCountryCode; !Text::IsNullOrEmpty(code))
        isServiceEnabled =
            weatherEnabledCountries.GetWeatherCountriesEnabledDisabled().IsEnabled(*code);
    OnServiceStateChanged();
}

void WeatherManager::GetWeatherForAllAreas() {
    if (!isServiceInitialized) {
        Log::Error("Weather service is not initialized");
        return OnServiceStateChanged();
    }
    if (!isServiceEnabled) return Log::Error("Weather service is not enabled");

    const double timeSinceLastCheck = Time::Real() - timeRealLastGetAllWeather;
    if (timeSinceLastCheck < MinSecondsBetweenGetAllWeather) {
        return Log::Warning(
            "Tried to get all weather within too little time. timeSinceLastCheck: {:g}",
            timeSinceLastCheck);
    }
    // Noted before the answers come, so a failed round also counts against the limit.
    timeRealLastGetAllWeather = Time::Real();
    for (const auto& area : saveGame->areas) RequestWeather(*area);
}

void WeatherManager::OnPlayAreaAdded() {
    CheckEnableService();
    if (!isServiceEnabled) return;
    // The one-minute limit does not apply here, so HasWeatherFor is what keeps known areas from
    // being asked for again.
    for (const auto& area : saveGame->areas)
        if (!HasWeatherFor(*area)) RequestWeather(*area);
}

bool WeatherManager::HasWeatherFor(const PlayerArea& area) const {
    const auto stored = areaWeather.find(area.playArea);
    if (stored == areaWeather.end()) return false;
    // A report without coordinates counts as none. Each axis is compared alone: a report for
    // latitude 52.5 still serves an area at 52.55, but one at 52.65 is asked for anew.
    const auto& coord = stored->second.coord;
    return coord && std::abs(coord->lat - area.coords.x) <= Delta &&
           std::abs(coord->lon - area.coords.y) <= Delta;
}

void WeatherManager::RequestWeather(const PlayerArea& area) {
    // Copies the id, so the callback does not depend on the area object still existing. An
    // unusable answer leaves the earlier report in place and raises no event.
    const auto store = [this, playArea = area.playArea](const Json& answer) {
        auto response = WeatherResponse::Read(answer);
        if (!response) {
            Log::Warning("[Weather Manager] Unusable answer: {}", response.Error());
            return LogFailedRequest();
        }
        areaWeather[playArea] = std::move(*response);
        OnWeatherDataChanged();
    };
    AzureFunctionsHelper::ExecuteFunction<Json>(this, "GetWeatherDataFunction",
                                                {{"lat", area.coords.x}, {"lon", area.coords.y}},
                                                store, LogFailedRequest);
}

std::vector<WeatherTag> WeatherManager::GetWeatherTagsForOperations(int playArea) const {
    const auto stored = areaWeather.find(playArea);
    if (stored == areaWeather.end()) return {};
    return WeatherTags::DeriveWeatherTagsForOperations(stored->second);
}

WeatherTag WeatherManager::GetWeatherTagsForWeatherUI(int playArea) const {
    const auto stored = areaWeather.find(playArea);
    if (stored == areaWeather.end()) return WeatherTag::Undefined;
    return WeatherTags::DeriveWeatherTagsForWeatherUI(stored->second);
}

std::string WeatherManager::GetWeatherSprite(std::string_view key) const {
    return gameConfig->weatherSprites.GetWeatherSprite(key);
}

std::string WeatherManager::GetWeatherLoginSprite(std::string_view key) const {
    return gameConfig->weatherSprites.GetWeatherLoginSprite(key);
}

double WeatherManager::ConvertCelsiusToFahrenheit(double celsius) {
    constexpr int Decimals = 3;
    return Math::Round(celsius * 1.8 + 32, Decimals);
}

}  // namespace vusk
