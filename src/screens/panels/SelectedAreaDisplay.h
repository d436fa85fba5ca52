#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class PlayAreasController;
class Stage;
class TutorialInteractionController;
class VuskText;

/// Shows the name of the selected area for a moment when the area or its name changes. It lies on
/// the map, under the labels of what stands there.
class SelectedAreaDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void OnPlayAreaChanged(int area);
    void ShowName(const std::string& name);
    Tween Fade(double from, double to);

    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<Stage> stage;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(VuskText*, selectedAreaText);
    TEMPLATE_FIELD(QQuickItem*, selectedAreaCanvasGroup);

    TweenHandle fade;
};

}  // namespace vusk
