/*
 * Ties the line to a unit on its route and chooses what is drawn at the unit's end. While the unit
 * is under way, `Update` grows the line and moves its start along. The marker is not checked
 * there: `CheckUnitState` has to be called when the unit's state changes, and the loading signal
 * calls it too.
 */
#include "map/lines/VuskPathRenderer.h"

#include "core/hub/GameController.h"
#include "map/view/IVuskMap.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/SlippyMap.h"
#include "screens/main/MainView.h"
#include "state/records/PlayerUnit.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr Color BlueLightColor = Color::FromRgb(0x2F7BFF, 0.35F);
constexpr double PulseSeconds = 0.8;
constexpr float LongestTimeOffset = 10;

bool IsUnderWay(PlayerUnitState state) {
    using enum PlayerUnitState;
    return state == MoveToOp || state == Patrol || state == RestationNewArea ||
           state == MoveAwayFromOp;
}

}  // namespace

void VuskPathRenderer::Start() {
    randomTimeOffset = Random::Range(0.0F, LongestTimeOffset);
    MainView* mainView = gameController->GetMainView();
    if (!mainView) return;
    mainView->OnSetTransparentForLoading.Subscribe(this, [this](bool value) {
        isTransparentForLoading = value;
        CheckUnitState();
    });
}

void VuskPathRenderer::CheckUnitState() {
    if (!sceneUnit) return;
    const bool isCalledOut = sceneUnit->playerUnit->state == PlayerUnitState::MoveToOp;
    // Loading outranks the unit's state, so even a unit on call shows no start marker then.
    startMarker = isTransparentForLoading ? StartMarker::None
                  : isCalledOut           ? StartMarker::BlueLight
                                          : StartMarker::Plain;
    map->Redraw();
}

void VuskPathRenderer::Update() {
    if (!sceneUnit || !IsUnderWay(sceneUnit->playerUnit->state)) return;
    AdvanceBuildUp();
    // This asks for a repaint in each frame under way, which also keeps the blue light pulsing.
    UpdatePathPosition();
}

void VuskPathRenderer::UpdatePathPosition() {
    // Without a unit the head stays where `SetPath` put it, at the start.
    if (sceneUnit) ConsumeUpTo(UnitProgress() * PathLengthMeters(), sceneUnit->Coords());
}

void VuskPathRenderer::DrawStartMarker(GroundPainter& painter, Vector2d coords) const {
    if (startMarker == StartMarker::Plain) VuskLineRenderer::DrawStartMarker(painter, coords);
    if (startMarker != StartMarker::BlueLight) return;

    // The curve's keys run from 0 to `PulseSeconds` and begin and end at 1.6, so the pulse repeats
    // without a jump. A time of 1.8 with an offset of 0.3 gives a phase of 0.5.
    const double phase = std::fmod(Time::Game() + randomTimeOffset, PulseSeconds);
    const Vector3 center = vuskMap->GeoToWorldPosition(coords);
    // The light is not one of the line's `Colors`, so the opacity has to be applied here.
    const Color light = BlueLightColor.WithAlpha(BlueLightColor.a * AlphaFactor());
    painter.FillCircle(center, MarkerRadius() * moveToCurveAnimation.Evaluate(phase), light);
    painter.FillCircle(center, MarkerRadius(), light.WithAlpha(AlphaFactor()));
}

}  // namespace vusk
