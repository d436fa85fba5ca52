#pragma once

#include <QQuickItem>

#include "platform/engine/Tween.h"

namespace vusk {

/// Shows the item and fades it in, or fades it out and then hides it. Play it with an owner that
/// the item outlives.
inline Tween FadeInOrOut(QQuickItem& item, bool isIn, double seconds) {
    if (isIn) item.setVisible(true);
    return Tween::To(item.opacity(), isIn ? 1 : 0, seconds,
                     [&item](double alpha) { item.setOpacity(alpha); })
        .OnComplete([&item, isIn] { item.setVisible(isIn); });
}

}  // namespace vusk
