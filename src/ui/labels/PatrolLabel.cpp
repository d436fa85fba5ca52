/*
 * Picks a patrol's flag sprite from the configuration of its building type, and its opacity from
 * the map's zoom.
 */
#include "ui/labels/PatrolLabel.h"

#include "foundation/config/GameConfig.h"
#include "platform/engine/AnimationCurve.h"
#include "state/records/PlayerPatrol.h"

namespace vusk {
namespace {

// Halfway between the two keys, at zoom 13.5, the alpha is 0.5.
const AnimationCurve CurveAlphaForZoom = AnimationCurve::Linear({{13, 0}, {14, 1}});

}  // namespace

PatrolLabel::PatrolLabel(std::shared_ptr<PlayerPatrol> record) : playerPatrol(std::move(record)) {}

std::string_view PatrolLabel::Sprite() const {
    // A type without configuration gives an empty sprite name.
    const UnitTypeConfig* config = gameConfig->unitsConfig.FindConfig(playerPatrol->buildingType);
    return config ? config->patrolSprite : std::string_view();
}

float PatrolLabel::AlphaForZoom(float zoom) const {
    return CurveAlphaForZoom.Evaluate(zoom);
}

}  // namespace vusk
