/*
 * Works out how a map label looks, and whether it takes taps, at the moment it is asked. The
 * setters store only start times and end values; Scale, Alpha and TakesTaps combine these with the
 * game clock and the map's zoom. Scale is the product of zoom curve, pulse and click bump, while
 * Alpha is that of the fade and the zoom's alpha.
 */
#include "ui/labels/AbstractVuskLabel.h"

#include <cmath>
#include <numbers>

#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Time.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/toolkit/Fingers.h"
#include "ui/labels/ClickableVuskLabelBonus.h"
#include "ui/labels/LabelFactory.h"

namespace vusk {
namespace {

constexpr Vector3 ParkingPosition{100000, 100000, 0};
constexpr double FadePerSecond = 2;
constexpr double PulseScale = 1.25;
constexpr double PulsePause = 0.5;
constexpr double ClickSeconds = 0.25;
constexpr double ClickBump = 0.125;

// Between keys the scale is interpolated: zoom 15 lies halfway from 0.6 to 1 and gives 0.8.
const AnimationCurve CurveScaleForZoom =
    AnimationCurve::Linear({{11, 0.3}, {14, 0.6}, {16, 1}, {18, 1.1}});

}  // namespace

void AbstractVuskLabel::SetIsSelectable(bool value) {
    isSelectable = value;
    SetTransparent(!value, UnselectableAlpha);
}

void AbstractVuskLabel::SetIsHighlighted(bool value) {
    // Highlighting a label that already pulses keeps its start time, so the pulse does not jump
    // back to its beginning.
    if (!value) highlightStartTime.reset();
    else if (!highlightStartTime) highlightStartTime = Time::Game();
}

void AbstractVuskLabel::ClickHighlight() {
    clickTime = Time::Game();
}

void AbstractVuskLabel::SetTransparent(bool value, float minAlpha) {
    const float alpha = SelectableAlpha();
    // Starts from the present alpha, so a fade reversed halfway goes on without a jump. Fading out
    // from 1 to 0.25 takes taps until it ends; fading in from 0.25 takes none until it reaches 1.
    fade = {.startTime = Time::Game(),
            .from = std::max(alpha, minAlpha),
            .to = value ? minAlpha : 1,
            .takesTapsMeanwhile = alpha > UnselectableAlpha};
}

void AbstractVuskLabel::SetTransparentInstantly(bool value) {
    // Equal ends make SelectableAlpha answer at once, whatever the start time says.
    fade.from = fade.to = value ? 0 : 1;
}

float AbstractVuskLabel::SelectableAlpha() const {
    if (fade.from == fade.to) return fade.to;
    // The speed is fixed, not the duration: from 1 to 0.25 is 0.75 / 2 = 0.375 seconds.
    const auto way = static_cast<float>((Time::Game() - fade.startTime) * FadePerSecond);
    return fade.from < fade.to ? std::min(fade.from + way, fade.to)
                               : std::max(fade.from - way, fade.to);
}

Vector3 AbstractVuskLabel::ScreenPosition() const {
    return worldPosition ? referenceCam->WorldToScreenPoint(*worldPosition) : ParkingPosition;
}

Vector2d AbstractVuskLabel::AnchoredPosition() const {
    const Vector3 point = ScreenPosition();
    // Flips y: on a screen 800 high, a point at 600 from the bottom lies 200 from the top.
    return {point.x, referenceCam->ScreenSize().y - point.y};
}

Vector3 AbstractVuskLabel::GetWorldFromScreenPosition(Vector2d screenPoint) const {
    if (const auto ground = referenceCam->ScreenToGround(screenPoint)) return *ground;
    Log::Error("Failed to compute world position from screen point");
    return {};
}

void AbstractVuskLabel::SetRoot(LabelRoot value) {
    root = value;
    SetAsLastSibling();
}

void AbstractVuskLabel::SetAsLastSibling() {
    if (labelFactory) siblingOrder = labelFactory->SpawnRoots().NextSiblingOrder();
}

void AbstractVuskLabel::OnPointerDown() const {
    mapControl->SetMapDrag(true);
}

void AbstractVuskLabel::OnPointerClick(int pointerId, double distance) {
    if (pointerId > 0) return;
    if (distance <= Fingers::DragThreshold) OnClick();
    else Log::Warning("Click not registered due to drag: {}", distance);
}

float AbstractVuskLabel::Zoom() const {
    return vuskMap->Zoom();
}

float AbstractVuskLabel::ScaleForZoom(float zoom) const {
    return CurveScaleForZoom.Evaluate(zoom);
}

float AbstractVuskLabel::Scale() const {
    double scale = ScaleForZoom(Zoom());
    if (highlightStartTime)
        scale *= DoubleBeatScale(Time::Game() - *highlightStartTime, PulseScale, PulsePause);
    // The click alpha falls from 1 to 0, and the sine is 0 at both ends, so the bump starts and
    // stops without a jump and peaks at 12.5% after 0.125 seconds. Without a click the factor is
    // 1.
    return static_cast<float>(scale *
                              (1 + ClickBump * std::sin(std::numbers::pi * ClickHighlightAlpha())));
}

float AbstractVuskLabel::Alpha() const {
    return SelectableAlpha() * AlphaForZoom(Zoom());
}

float AbstractVuskLabel::ClickHighlightAlpha() const {
    if (!clickTime) return 0;
    return static_cast<float>(1 - Math::Clamp01((Time::Game() - *clickTime) / ClickSeconds));
}

bool AbstractVuskLabel::TakesTaps() const {
    // The exact comparison works because SelectableAlpha clamps to fade.to and then returns that
    // very value.
    const bool isFading = SelectableAlpha() != fade.to;
    return (isFading ? fade.takesTapsMeanwhile : fade.to > UnselectableAlpha) &&
           AlphaForZoom(Zoom()) > UnselectableAlpha && CanClickLabel();
}

}  // namespace vusk
