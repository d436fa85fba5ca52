#pragma once

#include "platform/base/Vectors.h"

class QQuickItem;

namespace vusk {

/// Draws an item that far from the place that its layout gives it; y points up.
void SetSlideOffset(QQuickItem& item, Vector2d offset);

}  // namespace vusk
