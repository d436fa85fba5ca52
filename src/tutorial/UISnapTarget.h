#pragma once

#include "platform/toolkit/Widget.h"
#include "tutorial/SnapTargetId.h"

namespace vusk {

/// Marks a place that a tutorial's pointer can point at.
/// Placeholder: no pointer can find it yet.
class UISnapTarget : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static void AddTo(QQuickItem& /*item*/, SnapTargetId /*targetId*/) {}

    SnapTargetId TargetId() const { return targetId; }
    void SetTargetId(SnapTargetId value) { targetId = value; }

private:
    SnapTargetId targetId = SnapTargetId::Unassigned;
};

}  // namespace vusk
