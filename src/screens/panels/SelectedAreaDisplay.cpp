#include "screens/panels/SelectedAreaDisplay.h"

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.5;
/// From the start of the fade-in to the start of the fade-out.
constexpr double ShowSeconds = 2.5;

}  // namespace

void SelectedAreaDisplay::Start() {
    // Onto the map, under the labels of what stands there. The template centres it across.
    QQuickItem& map = stage->GetLayer(Layer::Map);
    const double top = parentItem()->mapToItem(&map, position()).y();
    setParentItem(&map);
    setY(top);

    playAreasController->OnAreaNameChanged.Subscribe(
        this, [this](int area, const std::string& name) {
            if (area == playAreasController->CurrentSelectedPlayArea()) ShowName(name);
        });
    playAreasController->OnPlayAreaChanged.Subscribe(this, &SelectedAreaDisplay::OnPlayAreaChanged);
}

void SelectedAreaDisplay::OnPlayAreaChanged(int area) {
    const MainView* mainView = gameController->GetMainView();
    if (mainView && mainView->IsInSubmenu()) return;
    ShowName(area == PlayAreasController::NoArea
                 ? ""
                 : playAreasController->GetAreaDisplayName(
                       playAreasController->LastValidSelectedPlayArea()));
}

void SelectedAreaDisplay::ShowName(const std::string& name) {
    fade.Kill();
    const double opacity = selectedAreaCanvasGroup->opacity();
    if (tutorialGate->IsAnyTutorialRunning()) {
        selectedAreaCanvasGroup->setOpacity(0);
    } else if (name.empty() || playAreasController->IsAreaSpawnMode()) {
        fade = Fade(opacity, 0).Play(this);
    } else {
        selectedAreaText->SetText(name);
        fade = Fade(opacity, 1)
                   .Then(Tween::Wait(ShowSeconds - FadeSeconds))
                   .Then(Fade(1, 0))
                   .Play(this);
    }
}

Tween SelectedAreaDisplay::Fade(double from, double to) {
    return Tween::To(from, to, FadeSeconds,
                     [this](double opacity) { selectedAreaCanvasGroup->setOpacity(opacity); });
}

}  // namespace vusk

#include "moc_SelectedAreaDisplay.cpp"
