#pragma once

#include <QColor>
#include <span>

#include "ui/labels/faces/LabelFace.h"

namespace vusk {

class OperationLabel;
class OpLabelDot;
class OpLabelUnit;
class Picture;
class RadialFill;

/// Shows an `OperationLabel`: a plate with the icon, one ring for whichever time matters now, and
/// below it the units at work and dots for the missing ones.
class OperationLabelFace : public LabelFace {
    Q_OBJECT
    QML_ELEMENT

private:
    void ShowKind() override;
    void ShowRings(const OperationLabel& operation);
    void ShowTags(const OperationLabel& operation);
    void ShowUnits(const OperationLabel& operation);
    void ShowShine(const OperationLabel& operation);
    /// Lays the names out in centred rows from `top` on, and answers where the next row begins.
    template <class Slot>
    double ShowRows(std::vector<Slot*>& items, std::span<const std::string_view> names,
                    std::size_t perRow, double top);

    TEMPLATE_FIELD(QQuickItem*, body);
    TEMPLATE_FIELD(QQuickItem*, bonus);
    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_FIELD(QQuickItem*, goBgDespawnRingPrio);
    TEMPLATE_FIELD(RadialFill*, ring);
    TEMPLATE_FIELD(VuskImage*, marker);
    TEMPLATE_FIELD(VuskText*, textDespawnTimer);
    TEMPLATE_FIELD(VuskText*, textEmergencyBonus);
    TEMPLATE_FIELD(QQuickItem*, unitsContainer);
    TEMPLATE_FIELD(Picture*, shine);

    TEMPLATE_FIELD(QColor, colorProgress);
    TEMPLATE_FIELD(QColor, colorPrio);
    TEMPLATE_FIELD(QColor, colorEmergencyBonus);
    // One for each `MapStyle`.
    TEMPLATE_FIELD(QList<QColor>, colorsDespawnRing);
    TEMPLATE_FIELD(QList<QColor>, colorsShine);

    // Made as they are needed.
    std::vector<OpLabelUnit*> labelUnits;
    std::vector<OpLabelDot*> labelDots;
};

}  // namespace vusk
