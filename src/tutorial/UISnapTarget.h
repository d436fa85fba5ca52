#pragma once

#include "platform/toolkit/Widget.h"
#include "tutorial/SnapTargetId.h"

namespace vusk {

/// Marks the item in which it is placed as something that a tutorial can point at while it is
/// visible: `UISnapTarget { target: "ConfirmPlacement" }`.
class UISnapTarget : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

    static void AddTo(QQuickItem& item, SnapTargetId targetId);
    /// Of several, the one that has been enabled the longest. Null when there is none.
    static UISnapTarget* Get(SnapTargetId targetId);

    SnapTargetId TargetId() const { return targetId; }
    void SetTargetId(SnapTargetId value) { targetId = value; }
    /// What it marks, on the canvas.
    QRectF Bounds() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The name of its first id.
    TEMPLATE_OPTION(QString, target);
    SnapTargetId targetId = SnapTargetId::Unassigned;
};

}  // namespace vusk
