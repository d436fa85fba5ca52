/*
 * Every update reports whether the rect has vertical speed, then repairs it. The view holds no
 * position of its own: reads and writes go straight to the rect.
 */
#include "ui/kit/VUSKScrollView.h"

#include "ui/kit/VUSKScrollRect.h"

namespace vusk {
namespace {

bool HasNaN(QPointF point) {
    return std::isnan(point.x()) || std::isnan(point.y());
}

}  // namespace

double VUSKScrollView::VerticalNormalizedPosition() const {
    return scrollRect->VerticalNormalizedPosition();
}

void VUSKScrollView::SetVerticalNormalizedPosition(double value) {
    scrollRect->SetVerticalNormalizedPosition(value);
}

bool VUSKScrollView::IsVisibleInScrollView(const Behaviour& component,
                                           const QQuickItem& item) const {
    if (!component.IsActiveAndEnabled()) return false;
    // Both ends count as inside. In a list 600 high, a row 100 high whose top is at 560 has its
    // middle at 610 and counts as out of view.
    const double middle = item.mapToItem(scrollRect, item.boundingRect().center()).y();
    return middle >= 0 && middle <= scrollRect->height();
}

void VUSKScrollView::Update() {
    SetIsScrolling(scrollRect->Velocity().y() != 0);
    RepairPosition();
}

void VUSKScrollView::RepairPosition() {
    // Items refuse a position that is not a number, so such a velocity would never die down.
    if (HasNaN(scrollRect->Content().position()) || HasNaN(scrollRect->Velocity())) {
        scrollRect->StopMovement();
        scrollRect->Content().setPosition({});
    }
    // Zero means the left end and the bottom here.
    if (HasNaN(scrollRect->NormalizedPosition())) scrollRect->SetNormalizedPosition({});
}

}  // namespace vusk

#include "moc_VUSKScrollView.cpp"
