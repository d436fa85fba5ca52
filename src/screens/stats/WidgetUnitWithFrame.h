#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskImage;
struct UnitsData;

/// A unit type's picture in a frame of its service's colour.
class WidgetUnitWithFrame : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const UnitsData* unitsData);

private:
    TEMPLATE_LIST(QQuickItem, colorElements);
    TEMPLATE_FIELD(VuskImage*, image);
};

}  // namespace vusk
