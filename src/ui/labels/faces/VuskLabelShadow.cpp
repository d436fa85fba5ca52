/*
 * Flattens and skews a label's shadow by the map's zoom: `SetZoom` reads both values from curves
 * and hands the height to a transform on the item.
 */
#include "ui/labels/faces/VuskLabelShadow.h"

#include <QMatrix4x4>

#include "platform/engine/AnimationCurve.h"

namespace vusk {
namespace {

constexpr QColor ShadowColor(0, 0, 0, 56);

const AnimationCurve CurveShadowSkewForZoom = AnimationCurve::Linear({{13, 10}, {18, 26}});
// At zoom 14.25 the shadow has 0.225 of its full height.
const AnimationCurve CurveShadowScaleYForZoom =
    AnimationCurve::Linear({{13.5, 0}, {15, 0.45}, {18, 0.65}});

}  // namespace

/// Scales the height and keeps the bottom edge in place. Changing the item's size instead would
/// rasterise its sprite anew.
class VuskLabelShadow::Flattening final : public QQuickTransform {
public:
    explicit Flattening(QQuickItem* item) : QQuickTransform(item), item(*item) {
        appendToItem(item);
    }

    void SetScaleY(float value) {
        scaleY = value;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // A point is scaled first and then moved. With a height of 100 and a scale of 0.45, the
        // shift is 55: the top lands at 55 and the bottom stays at 100.
        matrix->translate(0, static_cast<float>(item.height()) * (1 - scaleY));
        matrix->scale(1, scaleY);
    }

private:
    const QQuickItem& item;
    float scaleY = 1;
};

VuskLabelShadow::VuskLabelShadow() : flattening(new Flattening(this)) {
    SetTint(ShadowColor);
}

void VuskLabelShadow::SetZoom(float zoom) {
    // Stores the new zoom and compares the old one, so an unchanged zoom costs no update.
    if (std::exchange(shownZoom, zoom) == zoom) return;
    const float scaleY = CurveShadowScaleYForZoom.Evaluate(zoom);
    setVisible(scaleY > 0);
    flattening->SetScaleY(scaleY);
    SetSkewX(CurveShadowSkewForZoom.Evaluate(zoom));
}

}  // namespace vusk

#include "moc_VuskLabelShadow.cpp"
