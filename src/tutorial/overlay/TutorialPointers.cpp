/*
 * Places and fades what a tutorial draws over the game, and collects the areas that its card must
 * leave free. The pointer and the map marker take their position anew in each late update, so they
 * keep up with moving items and a moving camera. Keep-clear marks list themselves while enabled,
 * and the list is read on demand.
 */
#include "tutorial/overlay/TutorialPointers.h"

#include "foundation/util/ItemExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Items.h"
#include "tutorial/UISnapTarget.h"

namespace vusk {
namespace {

constexpr float ArrowFadeSeconds = 0.25F;
constexpr float MarkerFadeSeconds = 0.5F;
constexpr float MarkerDelay = 0.25F;

struct KeptClear {
    std::vector<Handle<TutorialKeepClear>> marks;
};

std::vector<Handle<TutorialKeepClear>>& Marks() {
    return PerGame<KeptClear>().marks;
}

// The opacity drops to 0 at once, so the widget stays unseen during the delay as well: the map
// marker waits 0.25 s and is opaque after 0.75 s.
void FadeIn(Widget& widget, float seconds, float delay) {
    widget.setOpacity(0);
    VuskExtensions::LerpFromToGameTime(widget, 0, 1, seconds, delay,
                                       [&widget](float alpha) { widget.setOpacity(alpha); });
}

}  // namespace

void UISnapTo::LateUpdate() {
    const UISnapTarget* target =
        targetId == SnapTargetId::Unassigned ? nullptr : UISnapTarget::Get(targetId);
    if (target) {
        const QRectF bounds = target->Bounds();
        // Shifts by the distance between the centres: from (100, 50) to a target at (130, 40) it
        // moves by (30, -10).
        setPosition(position() + bounds.center() - CanvasCentreOf(*this));
        Publish(targetSize, bounds.size());
    }
    // When the target is lost, the last position and size stay and just this flag changes.
    Publish(hasTarget, target != nullptr);
}

void AnimatedTutorialArrow::OnEnable() {
    FadeIn(*this, ArrowFadeSeconds, static_cast<float>(startDelay));
}

void TutorialArrowClampArea::Update() {
    const double y = CanvasCentreOf(*rectReferencePoint).y();
    // `areaMin` needs the larger y: with it at 900 and `areaMax` at 200, the arrow shows from 200
    // to 900, both included.
    goArrow->setVisible(y <= CanvasCentreOf(*areaMin).y() && y >= CanvasCentreOf(*areaMax).y());
}

std::vector<QRectF> TutorialKeepClear::DrawnAreas() {
    std::vector<QRectF> areas;
    for (const TutorialKeepClear* mark : Marks()) {
        const QQuickItem* marked = mark ? mark->parentItem() : nullptr;
        // A mark reserves its parent's area, and none while that parent is not drawn or is fully
        // transparent.
        if (!marked || !IsDrawn(*marked) || marked->opacity() == 0) continue;
        const QRectF inWindow = marked->mapRectToScene(marked->boundingRect());
        areas.emplace_back(WindowToCanvas(inWindow.topLeft()),
                           WindowToCanvas(inWindow.bottomRight()));
    }
    return areas;
}

void TutorialKeepClear::OnEnable() {
    auto& marks = Marks();
    if (std::ranges::find(marks, this, [](TutorialKeepClear* listed) { return listed; }) ==
        marks.end())
        marks.emplace_back(this);
}

void TutorialKeepClear::OnDisable() {
    std::erase_if(Marks(), [this](TutorialKeepClear* listed) { return !listed || listed == this; });
}

void TutorialMapPlacementMarker::OnEnable() {
    FadeIn(*this, MarkerFadeSeconds, MarkerDelay);
}

void TutorialMapPlacementMarker::LateUpdate() {
    // Without a point on the canvas the marker stays where it was.
    if (const auto point = camera->WorldToCanvas(vuskMap->GeoToWorldPosition(coords)))
        setPosition({point->x, point->y});
}

}  // namespace vusk

#include "moc_TutorialPointers.cpp"
