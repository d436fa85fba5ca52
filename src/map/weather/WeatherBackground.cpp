/*
 * Picks the sprite for the sky overlay from the last valid selected area's weather, once at the
 * start and again whenever a weather report is stored.
 */
#include "map/weather/WeatherBackground.h"

#include "map/areas/PlayAreasController.h"
#include "map/weather/WeatherManager.h"
#include "map/weather/WeatherSpriteKeys.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void WeatherBackground::Start() {
    weatherManager->OnWeatherDataChanged.Subscribe(this, &WeatherBackground::UpdateUI);
    // Weather that arrived before the subscription raises no further event.
    UpdateUI();
}

void WeatherBackground::UpdateUI() {
    const WeatherTag tag = weatherManager->GetWeatherTagsForWeatherUI(
        playAreasController->LastValidSelectedPlayArea());
    weatherOverlayImage->SetSprite(
        weatherManager->GetWeatherLoginSprite(WeatherSpriteKeys::Of(tag).login));
}

}  // namespace vusk

#include "moc_WeatherBackground.cpp"
