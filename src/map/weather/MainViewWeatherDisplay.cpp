/*
 * Shows the selected area's name, weather icon, background and temperature on the main view.
 * Events from the areas, the weather, the settings and the buildings lead to two paths: `UpdateUI`
 * draws the weather, and `ShowLastValidAreaName` or `ShowAreaName` sets the name. The weather
 * waits for the end of the main tutorial, while the name needs a save game. `Start` subscribes and
 * draws what is known, and `InitializeUI` completes this once the save game and all scenes are
 * loaded.
 */
#include "map/weather/MainViewWeatherDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/weather/WeatherManager.h"
#include "map/weather/WeatherSpriteKeys.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "screens/settings/SettingsView.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.5;

}  // namespace

void MainViewWeatherDisplay::Start() {
    using Self = MainViewWeatherDisplay;
    playAreasController->OnPlayAreaChanged.Subscribe(this, &Self::OnPlayAreaChanged);
    playAreasController->OnAreaNameChanged.Subscribe(this, &Self::OnAreaNameChanged);
    weatherManager->OnWeatherDataChanged.Subscribe(this, &Self::UpdateSelectedArea);
    weatherManager->OnServiceStateChanged.Subscribe(this, &Self::OnServiceStateChanged);
    // An area without a name of its own is called by a word of the language, or after the town of
    // its first building, which may come or go while the area stays selected. A placed building
    // learns its town only after it has spawned.
    Localization::OnLanguageChanged().Subscribe(this, &Self::ShowLastValidAreaName);
    const auto renameSoon = [this] {
        CommonExtensions::InvokeDelayedByFrames(*this, [this] { ShowLastValidAreaName(); });
    };
    spawnController->OnBuildingSpawned.Subscribe(this, renameSoon);
    buildingTools->OnAfterBuildingRemoved.Subscribe(this, renameSoon);
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { InitializeUI(); });
    // Events from before the subscriptions are not repeated, so the present state is drawn once by
    // hand.
    UpdateSelectedArea();
    ShowLastValidAreaName();
}

void MainViewWeatherDisplay::InitializeUI() {
    // At the start there may have been neither the settings' scene nor the save game.
    if (auto* settingsView = FindInScene<SettingsView>(Inactive::Include)) {
        settingsView->OnUnitSystemChanged.Subscribe(this,
                                                    &MainViewWeatherDisplay::UpdateSelectedArea);
    }
    ShowLastValidAreaName();

    const bool isTutorialFinished = gameController->IsMainTutorialFinished();
    if (!playAreasController->HasValidPlayArea() || !isTutorialFinished) {
        // A fade still running would write its own opacity over the zero.
        fade.Kill();
        weatherCanvasGroup->setOpacity(0);
    }
    if (auto* tutorial = Tutorial3Controller::Instance(); tutorial && !isTutorialFinished)
        tutorial->OnTutorialFinished.Subscribe(this, &MainViewWeatherDisplay::OnTutorialFinished);
}

// `UpdateUI` draws only if `IsMainTutorialFinished` already holds when this event arrives. It gets
// the last valid area because the current selection may be `NoArea`.
void MainViewWeatherDisplay::OnTutorialFinished() {
    if (auto* tutorial = Tutorial3Controller::Instance())
        tutorial->OnTutorialFinished.Unsubscribe(this);
    ShowLastValidAreaName();
    UpdateUI(playAreasController->LastValidSelectedPlayArea());
}

void MainViewWeatherDisplay::OnServiceStateChanged() {
    // With everything in place there is nothing to draw here; new data arrives through
    // `OnWeatherDataChanged`.
    if (playAreasController->HasValidPlayArea() && weatherManager->IsServiceEnabled() &&
        gameController->IsMainTutorialFinished())
        return;
    Log::Info(
        "[Weather Manager] Disable weather service for startCountryName {} startRegionName {}",
        gameController->StartCountryName(), gameController->StartRegionName());
    ShowDisabledState();
}

void MainViewWeatherDisplay::OnPlayAreaChanged(int areaId) {
    UpdateUI(areaId);
    const MainView* mainView = gameController->GetMainView();
    // The weather follows the selection at all times, but the name stays as it is while a submenu
    // is open. A missing main view counts as no submenu.
    if (areaId != PlayAreasController::NoArea && !(mainView && mainView->IsInSubmenu()))
        ShowLastValidAreaName();
}

void MainViewWeatherDisplay::OnAreaNameChanged(int areaId, const std::string& areaName) {
    // Other areas may be renamed too, and their names must not replace the one on show.
    if (areaId == playAreasController->CurrentSelectedPlayArea()) ShowAreaName(areaName);
}

void MainViewWeatherDisplay::UpdateSelectedArea() {
    UpdateUI(playAreasController->CurrentSelectedPlayArea());
}

void MainViewWeatherDisplay::UpdateUI(int areaId) {
    // Returning here leaves the last weather on show instead of clearing it when the selection is
    // lost.
    if (areaId == PlayAreasController::NoArea || !gameController->IsMainTutorialFinished()) return;
    const WeatherManager::Responses& responses = weatherManager->AreaWeather();
    // No responses at all is an ordinary state and is not logged, unlike a set of responses that
    // lacks this area.
    if (responses.empty() || !weatherManager->IsServiceEnabled()) return ShowDisabledState();
    if (!responses.contains(areaId)) {
        Log::Error("[Weather Manager] No weather response for area {}", areaId);
        return ShowDisabledState();
    }

    fade.Kill();
    // Starts from the present opacity, so a refresh of a fully visible display does not flicker,
    // and one interrupted at 0.4 rises from 0.4.
    fade = Tween::To(weatherCanvasGroup->opacity(), 1, FadeSeconds, [this](double alpha) {
               weatherCanvasGroup->setOpacity(alpha);
           }).Play(this);

    const WeatherTag tag = weatherManager->GetWeatherTagsForWeatherUI(areaId);
    // The former icon and temperature stay until the area has a usable tag.
    if (tag == WeatherTag::Undefined) return;
    const auto keys = WeatherSpriteKeys::Of(tag);
    // The temperature changes only along with the icon, so the two do not come from different
    // updates. Without a main block in the response it is blank.
    if (ShowSprite(*weatherImage, keys.icon)) {
        const auto& main = responses.at(areaId).main;
        temperatureText->SetText(main ? FormatTemperature(main->temp) : "");
    }
    ShowSprite(*weatherBackgroundImage, keys.background);
}

// Uses the default keys and leaves the opacity alone, so a hidden display stays hidden.
void MainViewWeatherDisplay::ShowDisabledState() {
    const WeatherSpriteKeys unknown;
    weatherImage->SetSprite(weatherManager->GetWeatherSprite(unknown.icon));
    weatherBackgroundImage->SetSprite(weatherManager->GetWeatherSprite(unknown.background));
    temperatureText->SetText("");
}

// Without a sprite the image keeps its former one, and the result tells the caller so.
bool MainViewWeatherDisplay::ShowSprite(VuskImage& image, std::string_view key) {
    const std::string sprite = weatherManager->GetWeatherSprite(key);
    if (sprite.empty()) Log::Error("[Weather Manager] No weather sprite for weather icon {}", key);
    else image.SetSprite(sprite);
    return !sprite.empty();
}

std::string MainViewWeatherDisplay::FormatTemperature(double celsius) const {
    if (gameController->IsMetricDisplayUnits())
        return fmt::format("{}°C", Math::RoundToInt(celsius));
    // Converts first and rounds last: 21.6°C is 70.88 and shows as 71°F, whereas rounding to 22
    // first would give 71.6 and show 72°F.
    return fmt::format("{}°F",
                       Math::RoundToInt(WeatherManager::ConvertCelsiusToFahrenheit(celsius)));
}

void MainViewWeatherDisplay::ShowLastValidAreaName() {
    // `Start` may call this before the save game is there; `InitializeUI` calls it again later.
    if (!gameController->GetSaveGame()) return;
    ShowAreaName(
        playAreasController->GetAreaDisplayName(playAreasController->LastValidSelectedPlayArea()));
}

void MainViewWeatherDisplay::ShowAreaName(const std::string& areaName) {
    // An empty name keeps the former text, and in area spawn mode the text is left untouched.
    if (!areaName.empty() && !playAreasController->IsAreaSpawnMode()) areaText->SetText(areaName);
}

}  // namespace vusk

#include "moc_MainViewWeatherDisplay.cpp"
