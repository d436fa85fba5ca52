/*
 * The touch count falls back to zero when no Fingers is found, whereas the position has no such
 * fallback.
 */
#include "ui/kit/TouchHelper.h"

#include "platform/engine/Inject.h"
#include "platform/toolkit/Fingers.h"

namespace vusk::TouchHelper {

int TouchCount() {
    const Fingers* fingers = Inject<Fingers>().Find();
    return fingers ? fingers->Count() : 0;
}

QPointF TouchPosition() {
    return Inject<Fingers>()->PointerPosition();
}

}  // namespace vusk::TouchHelper
