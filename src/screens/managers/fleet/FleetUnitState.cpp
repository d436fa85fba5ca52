/*
 * Tells what a unit is doing, as a lasting symbol and as a bubble that goes away by itself. The
 * symbol polls the unit four times a second, so it follows changes of state without being told.
 * The bubble reads the state once, when it is shown.
 */
#include "screens/managers/fleet/FleetUnitState.h"

#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/engine/Inject.h"
#include "screens/panels/Repeat.h"
#include "state/records/PlayerUnit.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void FleetUnitStateDisplay::SetPlayerUnit(std::shared_ptr<PlayerUnit> value) {
    playerUnit = std::move(value);
    UpdateUI();
}

void FleetUnitStateDisplay::OnEnable() {
    constexpr double RefreshSeconds = 0.25;
    StartRoutine(Repeat(RefreshSeconds, [this] { UpdateUI(); }));
}

void FleetUnitStateDisplay::UpdateUI() {
    if (!playerUnit) return;
    Publish(unitState, playerUnit->IsBuilt()
                           ? QString::fromStdString(std::string(EnumName(playerUnit->state)))
                           : QString());
}

void FleetUnitStateBubble::SetPlayerUnit(std::shared_ptr<PlayerUnit> value) {
    playerUnit = std::move(value);
    Show();
}

void FleetUnitStateBubble::Show() {
    // An earlier countdown would cut the new bubble short: with 2 seconds of display, a bubble
    // shown again after 1.5 would vanish at 2 instead of 3.5.
    hideBubble.Stop();
    const QString term = StateTerm();
    textBubble->SetActive(!term.isEmpty());
    if (term.isEmpty()) return;
    textBubble->SetTerm(term.toStdString());
    hideBubble = CommonExtensions::InvokeDelayedBySeconds(
        *Inject<CoroutineRunner>(), Guard(this, [this] { textBubble->SetActive(false); }),
        bubbleDisplayTime);
}

QString FleetUnitStateBubble::StateTerm() const {
    if (!playerUnit) return {};
    using enum PlayerUnitState;
    // States without a term give an empty string, on which Show hides the bubble and starts no
    // countdown.
    switch (playerUnit->state) {
    case IdleAtBuilding: return textStateIdle;
    case MoveToOp:
    case MoveToTutorialOp: return textStateMoveToOp;
    case Patrol:
    case PatrolEndReached: return textStatePatrol;
    case Work:
    case WorkFinishedWait: return textStateWorkAtOp;
    case MoveAwayFromTutorialOp:
    case MoveAwayFromOp: return textStateMoveFromOp;
    default: return {};
    }
}

}  // namespace vusk

#include "moc_FleetUnitState.cpp"
