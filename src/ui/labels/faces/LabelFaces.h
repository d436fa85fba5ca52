/*
 * Declares the faces for seven kinds of label, each with the items of its template and one
 * override that fills them. `LabelFace::Show` calls the override each time it shows a label, so a
 * face may serve another label of the same kind next time. The cast to that kind is unchecked,
 * which is why a face must only be given labels of its own kind.
 */
#pragma once

#include "ui/labels/faces/LabelFace.h"

namespace vusk {

class RadialFill;

/// Shows a `BuildingLabel`.
class BuildingLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(VuskImage*, image);
    TEMPLATE_FIELD(QQuickItem*, goCapacity);
    TEMPLATE_FIELD(QQuickItem*, goIdleUnit);
    TEMPLATE_FIELD(QQuickItem*, goBuildFinished);
    TEMPLATE_FIELD(QQuickItem*, goSpawnPreview);
    // Filled by the share of the construction that is left, so it runs empty towards the end.
    TEMPLATE_FIELD(RadialFill*, imageBuildProgress);
    TEMPLATE_FIELD(VuskText*, textBuildDuration);
};

/// Shows a `UnitLabel`.
class UnitLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(VuskImage*, imageIcon);
    // Carries the shrinking at work, apart from the scale of the face.
    TEMPLATE_FIELD(QQuickItem*, rectAnimationScale);
};

/// Shows a `HotspotLabel`.
class HotspotLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(QQuickItem*, goNotFinishedContainer);
    TEMPLATE_FIELD(RadialFill*, imageProgress);
    // Takes the place of `goNotFinishedContainer`: exactly one of the two is set visible.
    TEMPLATE_FIELD(QQuickItem*, bonus);
};

/// Shows a `PatrolLabel`.
class PatrolLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(VuskImage*, icon);
};

/// Shows a `RoamerLabel`.
class RoamerLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(VuskImage*, icon);
    // Swaps with `goBgDisabled` by the record's `interactable`.
    TEMPLATE_FIELD(QQuickItem*, goBgEnabled);
    TEMPLATE_FIELD(QQuickItem*, goBgDisabled);
    TEMPLATE_FIELD(VuskText*, textIdleCountdown);
};

/// Shows a `GiftLabel`.
class GiftLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(QQuickItem*, content);
};

/// Shows a `POILabel`.
class POILabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;

    TEMPLATE_FIELD(VuskImage*, imagePOI);

    VuskText* textBubble = nullptr;  // Made when it is first needed.
};

}  // namespace vusk
