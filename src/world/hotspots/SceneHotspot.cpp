/*
 * Draws a hotspot as three translucent rings in the colours of the map style, answers taps, and
 * has a hotspot without finished operations removed if it lies on undiscovered ground. Start
 * registers the drawing and the listeners; after that, changes of style or building spawn mode
 * only ask the map to redraw, and DrawRings reads the current state when it paints. Removal always
 * goes through HotspotsController, which also drops the record.
 */
#include "world/hotspots/SceneHotspot.h"

#include "backend/rewards/IRewardsController.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "foundation/settings/IGameSettings.h"
#include "map/geo/GeoUtils.h"
#include "map/grid/GridController.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Log.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/SlippyMap.h"
#include "screens/panels/hotspot/HotspotCanvasController.h"
#include "screens/panels/hotspot/HotspotCommands.h"
#include "tutorial/HotspotTutorialController.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/labels/HotspotLabel.h"
#include "ui/labels/LabelFactory.h"
#include "world/hotspots/HotspotsController.h"

namespace vusk {
namespace {

constexpr float InspectZoom = 17.4F;

/// The outermost is as far as the hotspot's operations spread.
constexpr std::array RingRadiiKm{0.36, 0.24, 0.12};
constexpr int RingPointCount = 72;
constexpr double RimWidth = 3;
constexpr float RimAlpha = 0.7F;

constexpr SceneHotspot::RingColors RingColorsLight{Color::FromRgb(0xFFB020, 0.16F),
                                                   Color::FromRgb(0xFF7A1A, 0.16F),
                                                   Color::FromRgb(0xF03E3E, 0.2F)};
constexpr SceneHotspot::RingColors RingColorsDark{Color::FromRgb(0xFFC14D, 0.14F),
                                                  Color::FromRgb(0xFF8F3D, 0.16F),
                                                  Color::FromRgb(0xFF5C5C, 0.22F)};
constexpr SceneHotspot::RingColors RingColorsSattelite{Color::FromRgb(0xFFD43B, 0.24F),
                                                       Color::FromRgb(0xFF922B, 0.26F),
                                                       Color::FromRgb(0xFF4747, 0.3F)};
// DrawRings uses one index for both arrays, so a ring added to one needs a partner in the other.
static_assert(RingRadiiKm.size() == RingColorsLight.size());

}  // namespace

SceneHotspot::SceneHotspot(std::shared_ptr<PlayerHotspot> record)
    : playerHotspot(std::move(record)),
      rings(DrawOrder::Shapes, [this](GroundPainter& painter) { DrawRings(painter); }),
      ringColors(RingColorsLight) {}

void SceneHotspot::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerHotspot));

    slippyMap->AddDrawing(rings);
    gameController->OnBuildingSpawnModeChanged.Subscribe(this, [this] { slippyMap->Redraw(); });
    mapStyleController->OnChangeMapStyle.Subscribe(this, &SceneHotspot::UpdateRingColors);
    // The subscription reports only later changes, so the current style is applied once by hand.
    UpdateRingColors();

    // A hotspot with finished operations is not checked, so progress made there is not thrown away
    // by this test.
    if (playerHotspot->finishedOpsCount == 0) StartRoutine(CheckSpawnPosition());
}

void SceneHotspot::OnDestroy() {
    SceneObject::OnDestroy();
    // The drawing callback holds `this`, so it must be off the map before the object is gone.
    slippyMap->RemoveDrawing(rings);
}

Routine SceneHotspot::CheckSpawnPosition() {
    co_await Frames{1};
    if (gridController->IsOnDiscoveredCell(Coords())) co_return;
    Log::Error("Hotspot not on discovered cell. Destroying hotspot.");
    // Passing true lets the failed spawn be made up for at a coming check, instead of costing the
    // player a whole interval.
    hotspotsController->DestroyHotspot(this, true);
}

void SceneHotspot::UpdateRingColors() {
    switch (const MapStyle style = mapStyleController->CurrentStyle()) {
    case MapStyle::Default: ringColors = RingColorsLight; break;
    case MapStyle::Dark: ringColors = RingColorsDark; break;
    case MapStyle::Sattelite: ringColors = RingColorsSattelite; break;
    // An unknown style keeps the colours set before, and the redraw still follows.
    default: Log::Error("Not implemented for {}", style);
    }
    slippyMap->Redraw();
}

void SceneHotspot::DrawRings(GroundPainter& painter) const {
    if (gameController->IsBuildingSpawnMode()) return;
    // The rings are full discs painted from the largest to the smallest, so their fills add up
    // towards the middle. A point 0.3 km out lies under one fill, one at 0.2 km under two, and one
    // at 0.1 km under all three.
    for (std::size_t ring = 0; ring < ringColors.size(); ++ring) {
        std::vector<Vector3> rim;
        for (const Vector2d point :
             GeoUtils::GetPointsOnCircle(Coords(), RingRadiiKm[ring], RingPointCount))
            rim.push_back(painter.Map().CoordsToWorld(point));
        painter.FillPolygon(rim, ringColors[ring]);
        // The outline is closed only for the line, by repeating its first point after the fill has
        // used the open list.
        rim.push_back(rim.front());
        painter.DrawLine(rim, RimWidth, ringColors[ring].WithAlpha(RimAlpha));
    }
}

int SceneHotspot::EmeraldsBonus() const {
    return gameSettings->GetInt("emeraldsBonusForHotspot", 10);
}

void SceneHotspot::Inspect() {
    // The completion popup and a tap may both come in the hotspot's last frame.
    if (IsDestroyPending()) return;
    if (playerHotspot->isFinished) return CollectReward();

    if (HotspotTutorialController* tutorial = HotspotTutorialController::Instance())
        tutorial->CompleteTask(HotspotTutorialTask::_1_ClickHotspotInMap);
    if (HotspotCommands* panel = hotspotCanvasController->ShowHotspotCommands()) {
        panel->SetSceneHotspot(this);
        panel->ZoomIn(Coords(), InspectZoom);
    }
}

void SceneHotspot::CollectReward() {
    const CurrencyAmounts reward{{CurrencyType::EMeralds, EmeraldsBonus()}};
    rewardsController->CollectHotspotReward(reward);
    audioController->Play(Clips::CollectRewardCoins);
    // The animation starts at the label, so the position is read before the hotspot is destroyed.
    // Without a label only the animation is left out; the reward has already been handed over.
    if (Label()) animationCanvas->Currency(reward, Label()->AnchoredPosition(), false, {});
    // This marks the object as pending destroy, which makes Inspect ignore a second tap and so
    // keeps the reward from being collected twice. The spawn timer is left alone.
    hotspotsController->DestroyHotspot(this, false);
}

}  // namespace vusk
