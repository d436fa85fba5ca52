#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/PointerWidget.h"

namespace vusk {

/// Covers its parent and scales what is in it to the parent's shape: by width on a slim phone, by
/// height on a tablet, and halfway between the two at 9:16.
class VuskCanvasScaler : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double AspectSlimDevice = 18.0 / 37;
    static constexpr double AspectDefault = 9.0 / 16;
    static constexpr double AspectFatDevice = 3.0 / 4;

    /// 0 matches the width, 1 the height.
    static double MatchWidthOrHeight(QSizeF screen);

private:
    void Awake() override;
    void Fit();
};

/// Makes an item take its place in the drawing order anew whenever it appears.
class FixSortOrderInEditor : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override { OnEnable(); }
    void OnEnable() override;

    TEMPLATE_OPTION(QQuickItem*, canvas);
};

/// An item that covers its parent from its creation on.
class RectStretchOnCreation : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
};

/// Reports every finger that goes down on it, not only the first.
class PointerMultiTouchHandler : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const PointerEvent&> OnPointerDownEvent;

private:
    void Awake() override;
};

}  // namespace vusk
