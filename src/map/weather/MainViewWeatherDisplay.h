#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class BuildingTools;
class GameController;
class PlayAreasController;
class SpawnController;
class VuskImage;
class VuskText;
class WeatherManager;

/// The badge on the map with the selected area's name, weather and temperature. It appears when the
/// player has an area and has finished the main tutorial.
class MainViewWeatherDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;

    void InitializeUI();
    void OnTutorialFinished();
    void OnServiceStateChanged();
    void OnPlayAreaChanged(int areaId);
    void OnAreaNameChanged(int areaId, const std::string& areaName);

    void UpdateSelectedArea();
    void UpdateUI(int areaId);
    void ShowDisabledState();
    bool ShowSprite(VuskImage& image, std::string_view key);
    std::string FormatTemperature(double celsius) const;
    void ShowLastValidAreaName();
    void ShowAreaName(const std::string& areaName);

    Inject<BuildingTools> buildingTools;
    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;
    Inject<WeatherManager> weatherManager;

    TEMPLATE_FIELD(QQuickItem*, weatherCanvasGroup);
    TEMPLATE_FIELD(VuskImage*, weatherBackgroundImage);
    TEMPLATE_FIELD(VuskImage*, weatherImage);
    TEMPLATE_FIELD(VuskText*, areaText);
    TEMPLATE_FIELD(VuskText*, temperatureText);

    TweenHandle fade;
};

}  // namespace vusk
