#pragma once

#include "platform/engine/Tally.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VUSKScrollRect;

/// Watches a scroll rect: it counts it among the moving lists for the frame rate's sake, repairs a
/// position that has become invalid, and tells which rows are in view.
class VUSKScrollView : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsAnyScrolling() { return Tally<VUSKScrollView>::Total() > 0; }
    bool IsScrolling() const { return isScrolling.IsSet(); }
    void SetIsScrolling(bool value) { isScrolling.Set(value); }

    VUSKScrollRect& ScrollRect() const { return *scrollRect; }
    double VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(double value);

    /// Whether the component is active and the middle of `item` lies within the list's height.
    bool IsVisibleInScrollView(const Behaviour& component, const QQuickItem& item) const;

private:
    void Update() override;
    void OnDisable() override { SetIsScrolling(false); }
    void RepairPosition();

    TEMPLATE_FIELD(VUSKScrollRect*, scrollRect);
    Tally<VUSKScrollView> isScrolling;
};

}  // namespace vusk
