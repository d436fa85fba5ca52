/*
 * Turns the state of one operation record into what its label displays. Start looks up the icon
 * and the unit names, Update watches for the finish and for the moment a progression operation
 * becomes solvable, and the const queries work out markers, countdown, bonus and unit slots afresh
 * from the record at each call. The state kept here is mostly about time: the frame of first
 * showing and the start of the shine.
 */
#include "ui/labels/OperationLabel.h"

#include <cmath>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/VuskExtensions.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Stage.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/labels/LabelCanvas.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/OperationLabelDissolve.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/operations/OperationsController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// A new operation that may not stay is gone by then, and so is never seen.
constexpr int FramesUntilShown = 2;
constexpr float CountdownRoundSeconds = 30;
// The remaining 5 seconds of each round belong to the countdown.
constexpr float MarkerSecondsPerRound = 25;
constexpr double ShineSeconds = 2.4;
constexpr float SecondsPerMinute = 60;

// Linear between the two points, so zoom 14 gives an alpha of 0.5.
const AnimationCurve CurveOpUnitsAlphaForZoom = AnimationCurve::Linear({{13.6, 0}, {14.4, 1}});
const AnimationCurve CurveScaleForZoomWhenFinished =
    AnimationCurve::Linear({{11, 0.5}, {14, 0.8}, {16, 1}, {18, 1.1}});

bool IsOnTheSpot(const PlayerUnit& unit) {
    return unit.state == PlayerUnitState::Work || unit.state == PlayerUnitState::WorkFinishedWait;
}

}  // namespace

OperationLabel::OperationLabel(std::shared_ptr<PlayerOperation> record)
    : playerOperation(std::move(record)) {}

void OperationLabel::Start() {
    // Set before the early return below, so that a label without data is shown too. Started in
    // frame 100, it appears in frame 102.
    revealFrame = Time::Frame() + FramesUntilShown;
    // False for a progression operation, so units that are already there at the first Update count
    // as newly completed and set off the shine.
    hadAllRequiredUnits = !IsProgressionOp();

    const OperationsData* data = playerOperation->Data2();
    if (!data) return;
    iconSprite = gameConfig->operationSprites.FindSprite(data->operationcategory);
    sortedUnitNames = unitTools->FindSortedUnitNames(data->unitsnames);
    // The names beyond the limit are cut off: of 14, the first 12 in sorted order remain.
    if (sortedUnitNames.size() > MostUnitSlots) {
        Log::Error("Operation {} needs {} units, but its label shows only {}", data->id,
                   sortedUnitNames.size(), MostUnitSlots);
        sortedUnitNames.resize(MostUnitSlots);
    }
}

void OperationLabel::Update() {
    // Once the bonus is shown, this check keeps later frames from starting it again.
    if (playerOperation->state == PlayerOperationState::Finished &&
        !clickableVuskLabelBonus.IsShown()) {
        clickableVuskLabelBonus.Animate();
        LabelFactory::SetFinishedOperation(*this);
    }
    if (IsProgressionOp()) ShineWhenSolvable();
}

void OperationLabel::ShineWhenSolvable() {
    const OperationsData* data = playerOperation->Data2();
    const bool hasAll = data && unitTools->HasAllRequiredUnitsBuilt(*data);
    const bool hadAll = std::exchange(hadAllRequiredUnits, hasAll);
    // Shines when the last required unit has been built, and also in the frame of first showing,
    // whether or not the units are there. The second case restarts a shine that began while the
    // label was still hidden.
    if ((hasAll && !hadAll) || Time::Frame() == revealFrame) shineStartTime = Time::Game();
}

bool OperationLabel::IsProgressionOp() const {
    return operationsController->IsProgressionOp(*playerOperation);
}

// The effect gets copies of the label's depth, scale, icon and place, so it does not need the
// label afterwards. Nothing is made while the labels as a whole are hidden.
void OperationLabel::Dissolve() const {
    if (!labelFactory || !labelFactory->SpawnRoots().IsActive()) return;
    auto* effect = stage->Create<OperationLabelDissolve>(stage->GetLayer(Layer::Labels));
    if (!effect) return;
    effect->setZ(labelFactory->DrawCanvas().DepthOf(*this));
    effect->setScale(Scale());
    effect->SetIcon(iconSprite);
    effect->SetCoords(playerOperation->coords);
}

std::vector<SnapTargetId> OperationLabel::SnapTargets() const {
    auto targetIds = AbstractVuskLabel::SnapTargets();
    // The target changes as soon as the reward is shown, so a tutorial can tell an open operation
    // from one to be collected.
    targetIds.push_back(Bonus().IsShown() ? SnapTargetId::FinishedOperation
                                          : SnapTargetId::Operation);
    return targetIds;
}

void OperationLabel::OnCheckHotspotTutorialSelectable() {
    if (!tutorialInteractionController->IsClickMapOp()) SetIsSelectable(false);
}

// Clicks are restricted only while this tutorial is unfinished and running in a valid session.
// Even then, a missing active step allows them.
bool OperationLabel::CanClickLabel() const {
    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    if (!tutorial || !gameController->IsPlaySessionValid() || !tutorial->IsUnfinished() ||
        !tutorial->IsTutorialRunning())
        return true;
    const auto* step = tutorial->GetActiveStep();
    return !step || step->ContainsInteraction(UserInteraction::ClickMapOp) ||
           step->ContainsInteraction(UserInteraction::ClickMapOpForAmbulance) ||
           step->ContainsInteraction(UserInteraction::ClickMapOpForFiretruck);
}

bool OperationLabel::IsShown() const {
    // Empty until Start has run, so the label stays hidden before that.
    return revealFrame && Time::Frame() >= *revealFrame;
}

std::string OperationLabel::DebugText() const {
    return fmt::format("{}{}guid: {}", playerOperation->isPrio ? "Prio, " : "",
                       playerOperation->IsHotspotOp() ? "Hot, " : "", playerOperation->guid);
}

MapStyle OperationLabel::CurrentMapStyle() const {
    return mapStyleController->CurrentStyle();
}

float OperationLabel::ScaleForZoom(float zoom) const {
    return Bonus().IsShown() ? CurveScaleForZoomWhenFinished.Evaluate(zoom)
                             : AbstractVuskLabel::ScaleForZoom(zoom);
}

float OperationLabel::DetailsAlpha() const {
    return CurveOpUnitsAlphaForZoom.Evaluate(Zoom());
}

// The names in the result are views into sortedUnitNames, so they must not be kept longer than
// this label.
OperationLabel::RequiredUnits OperationLabel::FindRequiredUnits() const {
    auto assigned = operationsController->FindAssignedUnits(*playerOperation);
    RequiredUnits units;
    // Has to be counted before the loop, which removes units from the list.
    units.areAllAssigned = std::ssize(assigned) == playerOperation->RequiredVehiclesCount();
    for (const std::string& name : sortedUnitNames) {
        // A unit counts as working only when it is at the scene. One that is assigned but still
        // driving leaves its slot in missing.
        const auto worker = std::ranges::find_if(assigned, [&name](const auto& unit) {
            return IsOnTheSpot(*unit) && unit->Unitname() == name;
        });
        if (worker == assigned.end()) {
            units.missing.emplace_back(name);
        } else {
            units.working.emplace_back(name);
            // Each unit may fill only one slot. If two of the same name are needed and one is at
            // work, the first slot is working and the second is missing.
            assigned.erase(worker);
        }
    }
    return units;
}

bool OperationLabel::IsIdle() const {
    return playerOperation->state == PlayerOperationState::Idle;
}

bool OperationLabel::ShowsDots() const {
    return playerOperation->isAnalyzed || !IsIdle();
}

// The order of the checks decides: a finished operation has no marker, and priority goes before
// progression. The countdown takes the marker's place, so both use IsCountdownDue and never appear
// together.
OperationLabel::Marker OperationLabel::GetMarker() const {
    if (playerOperation->state == PlayerOperationState::Finished) return Marker::None;
    if (playerOperation->isPrio) {
        if (IsCountdownDue()) return Marker::None;
        return playerOperation->isAnalyzed ? Marker::Prio : Marker::NotAnalyzed;
    }
    if (IsProgressionOp() || !gameController->IsMainTutorialFinished()) return Marker::Progression;
    return ShowsDots() ? Marker::None : Marker::NotAnalyzed;
}

bool OperationLabel::HasEmergencyBonus() const {
    return playerOperation->hasEmergencyBonus && IsIdle() &&
           playerOperation->emergencyBonusCoins > 0;
}

bool OperationLabel::HasPrioRing() const {
    return (playerOperation->isPrio && playerOperation->state != PlayerOperationState::Working) ||
           HasEmergencyBonus();
}

float OperationLabel::DespawnShareLeft() const {
    // Other operations report a full share.
    if (!playerOperation->isPrio) return 1;
    const float minutes = gameSettings->GetFloat("prioOpDespawnTime", 2, false);
    // With a despawn time of 2 minutes, 30 seconds left give 30 / 120 = 0.25. Clamping keeps the
    // share in range if the time left is longer than the setting or below zero.
    return Math::Clamp01(playerOperation->despawnTimeLeft / (minutes * SecondsPerMinute));
}

bool OperationLabel::IsCountdownDue() const {
    // With 58 seconds left the remainder is 28, so the countdown shows. At 55 it is exactly 25,
    // and the marker is back.
    return playerOperation->isPrio && IsIdle() &&
           std::fmod(playerOperation->despawnTimeLeft, CountdownRoundSeconds) >
               MarkerSecondsPerRound;
}

std::optional<std::string> OperationLabel::DespawnCountdown() const {
    if (!IsCountdownDue()) return std::nullopt;
    return VuskExtensions::ToTimeStringShort(playerOperation->despawnTimeLeft);
}

std::optional<OperationLabel::EmergencyBonus> OperationLabel::GetEmergencyBonus() const {
    if (!HasEmergencyBonus()) return std::nullopt;
    const float modifier = emergencyBonusController->GetRewardModifier(*playerOperation);
    // A modifier of 0.25 becomes 25 percent. The share left runs against the progress, from 1 down
    // to 0 as progress goes from 0 to 1.
    return EmergencyBonus{
        .shareLeft = 1 - emergencyBonusController->GetRewardProgress(*playerOperation),
        .percent = Math::RoundToInt(modifier * 100)};
}

std::optional<float> OperationLabel::ShineProgress() const {
    // Empty again after 2.4 seconds, so the result stays below 1. After 0.6 seconds it is 0.25.
    if (!shineStartTime || Time::Game() >= *shineStartTime + ShineSeconds) return std::nullopt;
    return static_cast<float>((Time::Game() - *shineStartTime) / ShineSeconds);
}

}  // namespace vusk
