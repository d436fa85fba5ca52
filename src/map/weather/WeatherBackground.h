#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class PlayAreasController;
class VuskImage;
class WeatherManager;

/// The sky behind the daily login bonus: the weather of the area that was selected last.
class WeatherBackground : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void UpdateUI();

    Inject<PlayAreasController> playAreasController;
    Inject<WeatherManager> weatherManager;

    TEMPLATE_FIELD(VuskImage*, weatherOverlayImage);
};

}  // namespace vusk
