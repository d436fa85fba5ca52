/*
 * Mirrors one operation in icons, dots, a progress bar and timers. SetPlayerOperation draws
 * everything, and the routine then repeats just the state and progress updates, so the icon, the
 * dots and containerPrio stay as they were last set. The update methods read playerOperation
 * unchecked, so a caller has to rule out null first.
 */
#include "screens/managers/operations/OperationsManagerOpLabel.h"

#include "foundation/config/GameConfig.h"
#include "screens/panels/Repeat.h"
#include "screens/panels/operation/OperationDisplays.h"
#include "screens/widgets/EmergencyBonusTimer.h"
#include "state/records/PlayerOperation.h"
#include "ui/kit/FillBar.h"
#include "ui/labels/faces/OpLabelUnit.h"
#include "world/operations/ProgressionOpsController.h"
#include "world/units/UnitTools.h"

namespace vusk {

void OperationsManagerOpLabel::SetPlayerOperation(std::shared_ptr<PlayerOperation> value) {
    playerOperation = std::move(value);
    operationDespawnTimer->SetPlayerOperation(playerOperation);
    emergencyBonus->SetPlayerOperation(playerOperation);
    // Null has still reached both timers above. The icon and dots keep their old look until the
    // next operation is set.
    if (!playerOperation) return;
    const OperationsData* data = playerOperation->GetData();
    icon->SetSprite(data ? gameConfig->operationSprites.FindSprite(data->operationcategory) : "");
    containerPrio->setVisible(playerOperation->isPrio);
    UpdateUILabelDots();
    UpdateUIState();
    UpdateUIProgress();
}

void OperationsManagerOpLabel::OnEnable() {
    StartRoutine(Repeat(RefreshSeconds, [this] {
        if (!playerOperation) return;
        UpdateUIState();
        UpdateUIProgress();
    }));
}

void OperationsManagerOpLabel::UpdateUILabelDots() {
    const OperationsData* data = playerOperation->GetData();
    // An idle operation that is not analyzed yet hides its dots; being analyzed or having left
    // Idle is enough to show them.
    const bool isKnown = data && (playerOperation->isAnalyzed ||
                                  playerOperation->state != PlayerOperationState::Idle);
    goDots->setVisible(isKnown);
    if (!isKnown) return;
    const std::vector<std::string> names = unitTools->FindSortedUnitNames(data->unitsnames);
    const std::vector<OpLabelDot*> dots = FindAllBelow<OpLabelDot>(*goDots);
    // With 4 dots and 2 names, dots 0 and 1 get a name and dots 2 and 3 are hidden. Names beyond
    // the number of dots are not shown.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->SetActive(i < names.size());
        if (i < names.size()) dots[i]->SetUnitName(names[i]);
    }
}

void OperationsManagerOpLabel::UpdateUIState() {
    const PlayerOperation& op = *playerOperation;
    imageOperationProgress->SetActive(op.state == PlayerOperationState::Working);
    imageOperationProgress->SetAmount(op.normalizedProgress);
    operationDespawnTimer->SetActive(op.state == PlayerOperationState::Idle);
    markerNotAnalyzed->setVisible(!op.isAnalyzed);
    prioMarker->setVisible(op.isAnalyzed && op.isPrio);
    markerProgressionOp->setVisible(op.isAnalyzed && progressionOpsController->IsProgressionOp(op));
}

void OperationsManagerOpLabel::UpdateUIProgress() {
    // A finished prio operation still has the ring, whereas a bonus brings it only while the
    // operation is idle.
    Publish(hasPrioRing, playerOperation->state != PlayerOperationState::Working &&
                             (playerOperation->isPrio || ShowEmergencyBonus()));
    emergencyBonus->SetActive(ShowEmergencyBonus());
}

bool OperationsManagerOpLabel::ShowEmergencyBonus() const {
    return playerOperation->hasEmergencyBonus &&
           playerOperation->state == PlayerOperationState::Idle &&
           playerOperation->emergencyBonusCoins > 0;
}

}  // namespace vusk

#include "moc_OperationsManagerOpLabel.cpp"
