#pragma once

#include "ui/kit/VuskImage.h"

namespace vusk {

/// The shadow that a label's picture casts on the ground: the closer the map, the longer it is and
/// the further it leans. It has the picture's sprite and bounds.
class VuskLabelShadow : public SkewedImage {
    Q_OBJECT
    QML_ELEMENT

public:
    VuskLabelShadow();

    void SetZoom(float zoom);

private:
    class Flattening;

    Flattening* flattening;
    float shownZoom = 0;
};

}  // namespace vusk
