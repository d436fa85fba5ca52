#pragma once

#include <QPointF>

/// Whether and where the screen is being touched.
namespace vusk::TouchHelper {

/// The held mouse button counts as one.
int TouchCount();
inline bool IsTouching() {
    return TouchCount() > 0;
}
/// In window pixels.
QPointF TouchPosition();

}  // namespace vusk::TouchHelper
