/*
 * Each frame this matches a limited stock of drawn faces to the labels on the screen. Labels come
 * in through Add. When the engine's draw event fires, OnFrameEnd runs Draw, which first removes
 * entries whose label is gone, then gives faces to visible labels and takes them back from the
 * others. Returned faces wait in a pool per template, so scrolling the map reuses them. Tutorial
 * anchors follow their own path and need no face.
 */
#include "ui/labels/LabelCanvas.h"

#include <QQuickWindow>

#include "platform/engine/Engine.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Stage.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/UISnapTarget.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "ui/labels/faces/LabelFace.h"

namespace vusk {
namespace {

/// No face reaches further from its place, in canvas pixels.
constexpr double ScreenMargin = 220;
/// Spreads the making of faces over a few frames when many labels come into view at once.
constexpr int MostNewFacesPerFrame = 12;
// Equals 2^32, so a 32-bit sibling order can never lift a label into the next rank. Rank 1 with
// order 5 gives 4294967301, still below 8589934592, where rank 2 begins. A double holds such sums
// exactly.
constexpr double DepthPerRank = std::numeric_limits<std::uint32_t>::max() + 1.0;

QPointF CanvasPositionOf(const AbstractVuskLabel& label) {
    const Vector2d position = label.AnchoredPosition();
    return {position.x, position.y};
}

}  // namespace

LabelCanvas::LabelCanvas(const LabelSpawnRoots& roots) : roots(roots) {
    Engine::Current().OnDraw.Subscribe(this, &LabelCanvas::OnFrameEnd);
}

void LabelCanvas::Add(AbstractVuskLabel& label) {
    // Draw is skipped while the window is hidden, so dead entries are also dropped here, just
    // before the vector would have to grow.
    if (entries.size() == entries.capacity()) DropDestroyed();
    // The pool pointer stays valid because a std::map does not move its elements. The key is a
    // view, so the template name must outlive the map.
    entries.push_back({.label = &label, .pool = &pools[label.TemplateName()]});
}

std::vector<AbstractVuskLabel*> LabelCanvas::Labels() const {
    std::vector<AbstractVuskLabel*> labels;
    for (const Entry& entry : entries)
        if (entry.label) labels.push_back(entry.label);
    return labels;
}

void LabelCanvas::Clear() {
    // An entry without a label counts as destroyed, so DropDestroyed now returns each face and
    // deletes each anchor. This has to come before the pools are emptied, or faces in use would be
    // left on the stage.
    for (Entry& entry : entries) entry.label = nullptr;
    DropDestroyed();
    for (auto& [name, pool] : pools)
        for (LabelFace* face : std::exchange(pool.idle, {}))
            if (face) face->Destroy();
}

void LabelCanvas::OnFrameEnd() {
    if (stage->Window().isVisible()) Draw(MostNewFacesPerFrame);

    const bool needsSnapAnchors =
        roots.IsActive() && tutorialInteractionController->IsAnyTutorialRunning();
    // Passes in one more frame after the need ends, so that the empty lists below remove the
    // remaining anchors.
    if (!std::exchange(hasSnapAnchors, needsSnapAnchors) && !needsSnapAnchors) return;
    for (Entry& entry : entries) {
        // The label can be null here, since a hidden window skips Draw and its cleanup. Such an
        // entry gets an empty list.
        const bool isTarget =
            needsSnapAnchors && entry.label && entry.label->IsActive() && entry.label->IsShown();
        SetSnapAnchors(entry, isTarget ? entry.label->SnapTargets() : std::vector<SnapTargetId>{});
    }
}

void LabelCanvas::Draw(int mostNewFaces) {
    // The loop below dereferences the labels unchecked and relies on this.
    DropDestroyed();
    for (Entry& entry : entries) {
        if (!IsOnScreen(*entry.label)) {
            ReturnFace(entry);
            continue;
        }
        // The budget is passed by reference and shared by all entries. With empty pools and 30 new
        // labels, a budget of 12 gives 12, 12 and 6 faces over three frames.
        if (!entry.face) entry.face = TakeFace(entry, mostNewFaces);
        if (!entry.face) continue;
        entry.face->setZ(DepthOf(*entry.label));
        entry.face->Show(*entry.label, CanvasPositionOf(*entry.label));
    }
}

LabelFace* LabelCanvas::FaceOf(const AbstractVuskLabel& label) const {
    for (const Entry& entry : entries)
        if (entry.label == &label) return entry.face;
    return nullptr;
}

double LabelCanvas::DepthOf(const AbstractVuskLabel& label) const {
    return roots.RankOf(label.Root()) * DepthPerRank + label.SiblingOrder();
}

void LabelCanvas::DropDestroyed() {
    for (Entry& entry : entries) {
        if (entry.label) continue;
        ReturnFace(entry);
        SetSnapAnchors(entry, {});
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.label; });
}

bool LabelCanvas::IsOnScreen(const AbstractVuskLabel& label) const {
    if (!roots.IsActive() || !label.IsActive()) return false;
    // On a screen 1000 wide, x = -200 still counts as visible and x = 1220 does not.
    const Vector3 point = label.ScreenPosition();
    const Vector2d size = camera->ScreenSize();
    return point.z > 0 && point.x > -ScreenMargin && point.x < size.x + ScreenMargin &&
           point.y > -ScreenMargin && point.y < size.y + ScreenMargin && label.Alpha() > 0 &&
           label.IsShown();
}

LabelFace* LabelCanvas::TakeFace(const Entry& entry, int& mostNewFaces) {
    Pool& pool = *entry.pool;
    // An idle face costs nothing from the budget.
    if (!pool.idle.empty()) {
        LabelFace* face = pool.idle.back();
        pool.idle.pop_back();
        return face;
    }
    if (pool.isTemplateBroken || mostNewFaces <= 0) return nullptr;

    --mostNewFaces;
    auto* face =
        stage->Create<LabelFace>(stage->GetLayer(Layer::Labels), entry.label->TemplateName());
    // One failure marks the template for good, so that creation is not tried again in every frame.
    pool.isTemplateBroken = !face;
    return face;
}

void LabelCanvas::ReturnFace(Entry& entry) {
    if (!entry.face) return;
    entry.face->Hide();
    entry.pool->idle.push_back(std::exchange(entry.face, nullptr));
}

// An empty list removes all anchors and never touches the label, which DropDestroyed needs because
// its labels are null. When an operation finishes, its old target's anchor is deleted and one for
// the new target is made.
void LabelCanvas::SetSnapAnchors(Entry& entry, const std::vector<SnapTargetId>& targetIds) const {
    std::erase_if(entry.snapAnchors, [&targetIds](const auto& anchor) {
        if (std::ranges::find(targetIds, anchor.first) != targetIds.end()) return false;
        if (anchor.second) Widget::DeleteTree(*anchor.second);
        return true;
    });
    for (const SnapTargetId targetId : targetIds) {
        QPointer<QQuickItem>& anchor = entry.snapAnchors[targetId];
        if (!anchor) {
            anchor = new QQuickItem(&stage->GetLayer(Layer::Labels));
            UISnapTarget::AddTo(*anchor, targetId);
        }
        anchor->setPosition(CanvasPositionOf(*entry.label));
    }
}

}  // namespace vusk
