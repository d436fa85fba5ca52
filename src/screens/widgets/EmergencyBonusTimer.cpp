/*
 * Draws the bonus ring around its parent's origin. Start creates the arrows and places the
 * separators once, while a repeating refresh turns the arrows and moves the fill and marker with
 * the operation's progress. Arrows, separators and marker all go through PlaceOnRing, so they
 * share one measure: a share of a turn, clockwise from the top.
 */
#include "screens/widgets/EmergencyBonusTimer.h"

#include <QQmlComponent>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/PaintedShapes.h"
#include "platform/toolkit/Stage.h"
#include "ui/kit/VuskText.h"
#include "world/bonuses/EmergencyBonusController.h"

namespace vusk {

namespace {

constexpr int ArrowCount = 20;
constexpr double RefreshSeconds = 0.1;

/// Centres the item on the ring, `share` of a turn clockwise from the top, and turns it by its
/// angle there plus `extraDegrees` (both counter-clockwise from three o'clock).
void PlaceOnRing(QQuickItem& item, double radius, double share, double extraDegrees) {
    // Share 0 gives 90 degrees, the top; share 0.25 gives 0 degrees, three o'clock.
    const double degrees = 90 - 360 * share;
    const double angle = degrees * Math::DegToRad;
    // An item's position is its top left corner, hence the half sizes. Qt's y axis points down,
    // hence the minus before the sine.
    item.setPosition({radius * std::cos(angle) - item.width() / 2,
                      -radius * std::sin(angle) - item.height() / 2});
    // Qt turns items clockwise for positive values, so the counter-clockwise angle is negated.
    item.setRotation(-(degrees + extraDegrees));
}

}  // namespace

int ToBonusPercent(float modifier) {
    return Math::RoundToInt(modifier * 100);
}

void EmergencyBonusTimer::OnEnable() {
    RefreshEvery(RefreshSeconds, [this] { UpdateUI(); });
}

// Not at creation: many rings are never shown.
void EmergencyBonusTimer::Start() {
    CreateArrows();
    PlaceSeparators();
}

void EmergencyBonusTimer::CreateArrows() {
    for (int index = 0; index < ArrowCount; ++index) {
        QQuickItem* arrow = Stage::Create(*arrowTemplate, *rectEmergencyBonusArrows);
        if (!arrow) return;
        // Arrow 5 of 20 has share 0.25 and sits at three o'clock.
        PlaceOnRing(*arrow, ringRadius, static_cast<double>(index) / ArrowCount, 180);
        arrow->setScale(arrowScale);
    }
}

void EmergencyBonusTimer::PlaceSeparators() {
    // The tier with the highest index comes first.
    int tierIndex = static_cast<int>(emergencyBonusSegments.size());
    // Shares add up, so each separator marks the end of its tier. If the first tier takes 30 of
    // 120 seconds and the next 90, they stand at 0.25 and 1. An index without a tier adds nothing,
    // and its separator lands on the one before.
    double share = 0;
    for (QQuickItem* separator : emergencyBonusSegments) {
        if (const auto* tier = gameConfig->FindBonusTier(--tierIndex))
            share += tier->time / emergencyBonusController->TimeAllSegments();
        PlaceOnRing(*separator, ringRadius, share, 90);
    }
}

void EmergencyBonusTimer::UpdateUI() {
    if (!playerOperation) return;
    // The angle comes from the clock rather than from the last angle, so the speed does not depend
    // on how often this runs. The arrows turn even while the play session is not valid.
    rectEmergencyBonusArrows->setRotation(-Time::Real() * arrowsRotationDegreePerSecond);
    if (!gameController->IsPlaySessionValid()) return;

    const float progress = emergencyBonusController->GetRewardProgress(*playerOperation);
    imageEmergencyBonusTimer->SetAmount(1 - progress);
    // The extra 90 degrees lay the marker's height along the radius, so adding half of it rests
    // the marker's inner edge on the ring.
    PlaceOnRing(*rectEmergencyBonusMarker, ringRadius + rectEmergencyBonusMarker->height() / 2,
                progress, 90);
    if (textMarkerBonus)
        textMarkerBonus->SetText(fmt::format(
            "+{}%", ToBonusPercent(emergencyBonusController->GetRewardModifier(*playerOperation))));
}

}  // namespace vusk

#include "moc_EmergencyBonusTimer.cpp"
