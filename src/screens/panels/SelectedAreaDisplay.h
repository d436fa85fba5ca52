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
/// the map, under the labels of what stands there, and glides down out of their way, so that
/// neither hides the other.
class SelectedAreaDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void LateUpdate() override;
    void OnPlayAreaChanged(int area);
    void ShowName(const std::string& name);
    Tween Fade(double from, double to);
    /// The highest place from its own down where no label covers it; its own when there is none.
    double FindFreeTop() const;

    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<Stage> stage;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(VuskText*, selectedAreaText);
    TEMPLATE_FIELD(QQuickItem*, selectedAreaCanvasGroup);

    TweenHandle fade;
    /// Where the template put it.
    double ownTop = 0;
};

}  // namespace vusk
