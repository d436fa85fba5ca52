/*
 * Gives a patrol flag its label and, for a preview, a half-transparent circle in the path colour
 * of its unit type.
 */
#include "world/patrols/ScenePatrol.h"

#include "foundation/config/GameConfig.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/PatrolLabel.h"

namespace vusk {
namespace {

constexpr float PreviewRadiusMeters = 360;
constexpr float PreviewAlpha = 0.5F;

}  // namespace

void ScenePatrol::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerPatrol));
    const UnitTypeConfig* config = gameConfig->unitsConfig.FindConfig(playerPatrol->buildingType);
    // A building type without a config gets no circle.
    if (isPatrolPreview && config)
        DrawCircle(PreviewRadiusMeters, config->pathColor.WithAlpha(PreviewAlpha));
    // Comes after `SetLabel`, since the label holds the selection.
    SetIsSelected(false);
}

}  // namespace vusk
