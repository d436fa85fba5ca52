/*
 * Keeps an effect over its map place by projecting the coordinates again in each late update,
 * while two tweens fade the picture and then destroy it.
 */
#include "ui/labels/OperationLabelDissolve.h"

#include "foundation/util/ItemExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Text.h"
#include "platform/engine/Tween.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/PaintedShapes.h"

namespace vusk {
namespace {

constexpr double LifeSeconds = 3;

}  // namespace

void LabelEffect::SetCoords(Vector2d value) {
    coords = value;
    // Places it at once, without waiting for the next update.
    LateUpdate();
}

void LabelEffect::LateUpdate() {
    VuskExtensions::SetAnchoredPosition(*this, vuskMap->GeoToWorldPosition(coords), *referenceCam);
}

void OperationLabelDissolve::SetIcon(std::string_view sprite) {
    dissolveCircle->SetSprite(ToQt(sprite));
}

void OperationLabelDissolve::Start() {
    const auto dissolve = [this](double factor) {
        dissolveCircle->SetEffectFactor(factor);
        dissolveRing->SetEffectFactor(factor);
    };
    Tween::To(0, 1, duration, dissolve).Eased(Ease::InOutSine).Play(this);
    // Runs beside the fade, not after it. The default fade of 2 seconds ends first, but one longer
    // than 3 would be cut short.
    Tween::Wait(LifeSeconds).OnComplete([this] { Destroy(); }).Play(this);
}

}  // namespace vusk

#include "moc_OperationLabelDissolve.cpp"
