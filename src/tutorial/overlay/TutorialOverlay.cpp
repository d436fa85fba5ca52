#include "tutorial/overlay/TutorialOverlay.h"

#include "platform/base/Log.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "tutorial/ITutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/UISnapTarget.h"
#include "tutorial/overlay/TutorialPointers.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {
namespace {

/// The frame around a control lies this far out; an object on the map gets a ring this wide.
constexpr double FramePadding = 12;
constexpr double RingSize = 210;
/// A text is to stay readable, so that even its edge outweighs a whole icon. A control beside the
/// target, such as the next slot or button, is to stay seen as much; and the arrow never lies on
/// one where it can help it, since it would read as pointing at that one.
constexpr double TextWeight = 400;
constexpr double ControlWeight = 400;
/// An icon, such as the coin beside a reward, is to stay seen too, though less than a text.
constexpr double IconWeight = 1;
/// Larger ones are backdrops, not controls.
constexpr double LargestControlShare = 0.4;
/// Larger pictures are backgrounds and glows, not icons.
constexpr double LargestIconShare = 0.02;
/// The texts and controls change less often than the frames come.
constexpr int FramesBetweenLooks = 10;

struct ObstacleSearch {
    const QQuickItem* skipped;
    const QQuickItem* target;
    double largestControl;
    double largestIcon;
    /// Off on the map, whose many markers move with it.
    bool isLookingAtIcons = true;
    std::vector<ArrowObstacle> found;

    void Visit(const QQuickItem& item, const QRectF& clip) {
        if (&item == skipped || !item.isVisible() || item.opacity() == 0) return;
        const QRectF bounds = CanvasRectOf(item, item.boundingRect());
        const bool isPartOfTarget = item.isAncestorOf(target) || target->isAncestorOf(&item);
        if (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) {
            const QRectF letters = CanvasRectOf(item, LettersOf(item)).intersected(clip);
            if (!letters.isEmpty() && !isPartOfTarget) found.push_back({letters, TextWeight});
        } else if (IsControl(item) && !isPartOfTarget &&
                   bounds.width() * bounds.height() < largestControl) {
            if (const QRectF shown = bounds.intersected(clip); !shown.isEmpty())
                found.push_back({shown, ControlWeight, true});
        } else if (isLookingAtIcons && item.inherits("vusk::Picture") && !isPartOfTarget &&
                   bounds.width() * bounds.height() < largestIcon) {
            if (const QRectF shown = bounds.intersected(clip); !shown.isEmpty())
                found.push_back({shown, IconWeight});
        }
        const QRectF inner = item.clip() ? clip.intersected(bounds) : clip;
        if (inner.isEmpty()) return;
        for (const QQuickItem* child : item.childItems()) Visit(*child, inner);
    }
};

}  // namespace

QRectF CanvasRectOf(const QQuickItem& item, const QRectF& local) {
    const QRectF inWindow = item.mapRectToScene(local);
    return {WindowToCanvas(inWindow.topLeft()), WindowToCanvas(inWindow.bottomRight())};
}

bool IsControl(const QQuickItem& item) {
    return (item.inherits("vusk::Pressable") || item.inherits("vusk::ComponentWithPressState")) &&
           ((item.flags() & QQuickItem::ItemHasContents) || !item.childItems().isEmpty());
}

QRectF LettersOf(const QQuickItem& item) {
    const double width = std::min(item.property("contentWidth").toDouble(), item.width());
    const double height = std::min(item.property("contentHeight").toDouble(), item.height());
    const int horizontal = item.property("effectiveHorizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? item.width() - width
                     : horizontal & Qt::AlignHCenter ? (item.width() - width) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? item.height() - height
                     : vertical & Qt::AlignVCenter ? (item.height() - height) / 2
                                                   : 0;
    return {x, y, width, height};
}

void TutorialOverlay::ShowStep(const TutorialStep& step, std::string_view term) {
    // Otherwise it lies under the popups and the loading screen, which matter more.
    setParentItem(&stage->GetLayer(step.isAbovePopups ? Layer::Effects : Layer::Overlays));
    SetTerm(term);
    Publish(isTextContinue, step.isTextContinue);
    Publish(textStyle, QString::fromStdString(EnumName(step.tutorialTextStyle)));
    Publish(gesture, QString::fromStdString(EnumName(step.gesture)));
    placementMarker->SetActive(false);
    targetIds = step.pointsAt;
    AimAt(SnapTargetId::Unassigned);
    emit stepShown();
}

void TutorialOverlay::SetTerm(std::string_view term) {
    if (!term.empty()) bubbleText->SetTerm(term);
    Publish(hasText, !term.empty());
}

void TutorialOverlay::ShowPlacementMarker(Vector2d coords) {
    placementMarker->coords = coords;
    placementMarker->SetActive(true);
}

void TutorialOverlay::Update() {
    const auto found =
        std::ranges::find_if(targetIds, [this](SnapTargetId id) { return CanPointAt(id); });
    const SnapTargetId targetId = found == targetIds.end() ? SnapTargetId::Unassigned : *found;
    if (targetId != pointer->targetId) AimAt(targetId);
}

void TutorialOverlay::LateUpdate() {
    Arrange();
}

void TutorialOverlay::Arrange() {
    QVariantList clear;
    const UISnapTarget* target =
        pointer->IsActive() ? UISnapTarget::Get(pointer->targetId) : nullptr;
    if (target) {
        const QRectF bounds = target->Bounds();
        const QRectF frame =
            bounds.isEmpty()
                ? QRectF(bounds.center() - QPointF(RingSize, RingSize) / 2,
                         QSizeF(RingSize, RingSize))
                : bounds.adjusted(-FramePadding, -FramePadding, FramePadding, FramePadding);
        if (--framesToLookAgain <= 0 || frame != obstaclesFor) {
            obstacles = FindObstacles(*target);
            obstaclesFor = frame;
            framesToLookAgain = FramesBetweenLooks;
        }
        arrowPlacement =
            PlaceArrow(frame, stage->Canvas().boundingRect(), obstacles, arrowPlacement);
        Publish(arrowSide, QString::fromStdString(EnumName(arrowPlacement->side)));
        Publish(arrowTip, arrowPlacement->tip);
        clear << frame << arrowPlacement->reach;
    }
    for (const SnapTargetId id : targetIds)
        if (const UISnapTarget* other = UISnapTarget::Get(id);
            other && other != target && CanPointAt(id))
            clear << other->Bounds();
    for (const QRectF& area : TutorialKeepClear::DrawnAreas()) clear << area;
    if (clear != keepClear) Publish(keepClear, clear);
}

std::vector<ArrowObstacle> TutorialOverlay::FindObstacles(const UISnapTarget& target) const {
    const QQuickItem& canvas = stage->Canvas();
    const QRectF screen = canvas.boundingRect();
    const QQuickItem* marked = target.size().isEmpty() ? target.parentItem() : &target;
    ObstacleSearch search{.skipped = this,
                          .target = marked,
                          .largestControl = LargestControlShare * screen.width() * screen.height(),
                          .largestIcon = LargestIconShare * screen.width() * screen.height()};
    // Over a popup, only what the popups show can be read.
    const QQuickItem& popups = stage->GetLayer(Layer::Popups);
    const bool isOnPopup = popups.isAncestorOf(marked);
    for (const Layer layer : {Layer::Map, Layer::Labels, Layer::Markers, Layer::Views,
                              Layer::Overlays, Layer::Popups, Layer::Effects}) {
        if (isOnPopup && layer != Layer::Popups && layer != Layer::Effects) continue;
        search.isLookingAtIcons =
            layer != Layer::Map && layer != Layer::Labels && layer != Layer::Markers;
        search.Visit(stage->GetLayer(layer), screen);
    }
    return std::move(search.found);
}

void TutorialOverlay::AimAt(SnapTargetId targetId) {
    // Hidden in between, the arrow fades in anew.
    pointer->SetActive(false);
    // A new target is looked at afresh.
    arrowPlacement.reset();
    pointer->targetId = targetId;
    pointer->SetActive(targetId != SnapTargetId::Unassigned);
}

bool TutorialOverlay::CanPointAt(SnapTargetId targetId) const {
    UISnapTarget* target = UISnapTarget::Get(targetId);
    if (!target || !boundingRect().contains(target->Bounds().center())) return false;
    const VuskPopup* popup = FindAbove<VuskPopup>(*target);
    return popup ? popup->IsVisible() && !popup->IsHiding() : !popupHelper->IsAnyPopupVisible();
}

void VuskButtonCompleteTutorialStep::OnClick() {
    const TutorialOverlay* overlay = FindAbove<TutorialOverlay>(*this);
    if (overlay && overlay->tutorial) overlay->tutorial->CompleteStepFromButton();
    else Log::Error("tutorialController == null");
}

}  // namespace vusk

#include "moc_TutorialOverlay.cpp"
