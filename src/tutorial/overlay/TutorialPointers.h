#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "tutorial/SnapTargetId.h"

namespace vusk {

class IVuskMap;
class MapCamera;

/// Keeps its own place on the middle of a `UISnapTarget`. Without one it stays where it is.
class UISnapTo : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    SnapTargetId targetId = SnapTargetId::Unassigned;

private:
    void LateUpdate() override;

    TEMPLATE_STATE(bool, hasTarget);
    /// Empty for a map object, of which only the place is known.
    TEMPLATE_STATE(QSizeF, targetSize);
};

/// Fades in a moment after it is shown, so that the screen it points at can settle first.
class AnimatedTutorialArrow : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;

    TEMPLATE_OPTION(double, startDelay, 0.5);
};

/// Shows an arrow only while a point lies in the horizontal band between two markers.
class TutorialArrowClampArea : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Update() override;

    TEMPLATE_FIELD(QQuickItem*, rectReferencePoint);
    TEMPLATE_FIELD(QQuickItem*, goArrow);
    /// The lower edge.
    TEMPLATE_FIELD(QQuickItem*, areaMin);
    TEMPLATE_FIELD(QQuickItem*, areaMax);
};

/// Marks the item in which it is placed as something that the guide's card never covers while it
/// is drawn, such as the heading of a panel or a button that a step may need.
class TutorialKeepClear : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Widget::Widget;

    /// What the marked items cover on the canvas.
    static std::vector<QRectF> DrawnAreas();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades in on a place of the map that is good for the first building.
class TutorialMapPlacementMarker : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector2d coords;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> camera;
};

}  // namespace vusk
