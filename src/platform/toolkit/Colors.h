/*
 * Converts between Color and QColor; on the way to Qt each channel is clamped, so that 1.5 becomes
 * 1.
 */
#pragma once

#include <QColor>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace vusk {

inline QColor ToQt(Color color) {
    return QColor::fromRgbF(Math::Clamp01(color.r), Math::Clamp01(color.g), Math::Clamp01(color.b),
                            Math::Clamp01(color.a));
}

inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace vusk
