/*
 * Shows the selected area's name for a moment on the map and moves it down out of the labels' way.
 * Events from the areas controller lead to ShowName, which replaces the running fade. The opacity
 * of the canvas group is the shared state: the fades write it, and LateUpdate uses it to decide
 * whether to look for a free place or to return to the starting one.
 */
#include "screens/panels/SelectedAreaDisplay.h"

#include <algorithm>

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.5;
/// From the start of the fade-in to the start of the fade-out.
constexpr double ShowSeconds = 2.5;
/// How far it may move down out of the labels' way, in steps; and how quickly it gets there.
constexpr double MostShift = 640;
constexpr double ShiftStep = 16;
constexpr double GlidePerSecond = 12;

}  // namespace

void SelectedAreaDisplay::Start() {
    // Onto the map, under the labels of what stands there. The template centres it across.
    QQuickItem& map = stage->GetLayer(Layer::Map);
    // Measured before the change of parent, because an item keeps its x and y numbers when its
    // parent changes and would otherwise jump.
    const double top = parentItem()->mapToItem(&map, position()).y();
    setParentItem(&map);
    setY(top);
    ownTop = top;

    playAreasController->OnAreaNameChanged.Subscribe(
        this, [this](int area, const std::string& name) {
            // Renaming an area that is not selected shows nothing.
            if (area == playAreasController->CurrentSelectedPlayArea()) ShowName(name);
        });
    playAreasController->OnPlayAreaChanged.Subscribe(this, &SelectedAreaDisplay::OnPlayAreaChanged);
}

void SelectedAreaDisplay::OnPlayAreaChanged(int area) {
    const MainView* mainView = gameController->GetMainView();
    if (mainView && mainView->IsInSubmenu()) return;
    // The empty name makes ShowName fade out whatever is still visible.
    ShowName(area == PlayAreasController::NoArea
                 ? ""
                 : playAreasController->GetAreaDisplayName(
                       playAreasController->LastValidSelectedPlayArea()));
}

void SelectedAreaDisplay::ShowName(const std::string& name) {
    fade.Kill();
    // The new fade starts from the present opacity, so a name replaced halfway does not flash.
    const double opacity = selectedAreaCanvasGroup->opacity();
    if (tutorialGate->IsAnyTutorialRunning()) {
        selectedAreaCanvasGroup->setOpacity(0);
    } else if (name.empty() || playAreasController->IsAreaSpawnMode()) {
        fade = Fade(opacity, 0).Play(this);
    } else {
        selectedAreaText->SetText(name);
        // Fades in for 0.5 s and waits 2 s, so the fade-out starts at 2.5 s and ends at 3 s.
        fade = Fade(opacity, 1)
                   .Then(Tween::Wait(ShowSeconds - FadeSeconds))
                   .Then(Fade(1, 0))
                   .Play(this);
    }
}

void SelectedAreaDisplay::LateUpdate() {
    // Moved back while invisible, so the next name starts from its own place without a visible
    // jump.
    if (selectedAreaCanvasGroup->opacity() == 0) {
        setY(ownTop);
        return;
    }
    // A share of the remaining way: a frame of 1/60 s covers 0.2 of it. The cap at 1 keeps a slow
    // frame, longer than 1/12 s, from overshooting.
    const double glide = std::min(1.0, Time::Delta() * GlidePerSecond);
    setY(y() + (FindFreeTop() - y()) * glide);
}

double SelectedAreaDisplay::FindFreeTop() const {
    const QQuickItem& map = *parentItem();
    // What a label shows: its pictures and texts, not the empty room of its face.
    std::vector<QRectF> labels;
    // Collected once, in the map's coordinates, so that each candidate place below is compared in
    // the same system.
    for (QQuickItem* part : FindAllBelow<QQuickItem>(stage->GetLayer(Layer::Labels)))
        if ((part->inherits("vusk::Picture") || part->inherits("QQuickText")) &&
            part->opacity() > 0 && IsDrawn(*part))
            labels.push_back(part->mapRectToItem(&map, part->boundingRect()));
    // Tries its own place first, then every 16 further down up to and including 640, and takes the
    // first that no label touches.
    for (double top = ownTop; top <= ownTop + MostShift; top += ShiftStep) {
        const QRectF place(x(), top, width(), height());
        if (std::ranges::none_of(labels,
                                 [&](const QRectF& label) { return label.intersects(place); }))
            return top;
    }
    // With every place taken it stays at home and overlaps the labels.
    return ownTop;
}

Tween SelectedAreaDisplay::Fade(double from, double to) {
    return Tween::To(from, to, FadeSeconds,
                     [this](double opacity) { selectedAreaCanvasGroup->setOpacity(opacity); });
}

}  // namespace vusk

#include "moc_SelectedAreaDisplay.cpp"
