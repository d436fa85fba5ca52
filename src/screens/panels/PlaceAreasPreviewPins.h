#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Pins on the places that have been chosen for new areas.
/// Placeholder: it shows nothing yet.
class PlaceAreasPreviewPins : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
