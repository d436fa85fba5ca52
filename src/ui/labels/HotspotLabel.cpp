/*
 * Tracks a hotspot's record for its label: the share of finished operations, and the bounce once
 * it is finished.
 */
#include "ui/labels/HotspotLabel.h"

#include "state/records/PlayerHotspot.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "world/operations/OperationsController.h"

namespace vusk {

HotspotLabel::HotspotLabel(std::shared_ptr<PlayerHotspot> record)
    : playerHotspot(std::move(record)) {}

void HotspotLabel::Update() {
    // Without the IsShown check, every frame would restart the bounce.
    if (playerHotspot->isFinished && !clickableVuskLabelBonus.IsShown())
        clickableVuskLabelBonus.Animate();
}

float HotspotLabel::Progress() const {
    // The casts keep the fraction: 2 of 5 operations give 0.4.
    return static_cast<float>(playerHotspot->finishedOpsCount) /
           static_cast<float>(operationsController->MaxOpsPerHotspot());
}

std::vector<SnapTargetId> HotspotLabel::SnapTargets() const {
    auto targetIds = AbstractVuskLabel::SnapTargets();
    targetIds.push_back(SnapTargetId::Hotspot);
    return targetIds;
}

void HotspotLabel::OnCheckHotspotTutorialSelectable() {
    // Taps are only ever switched off here, not on again.
    if (!tutorialInteractionController->IsClickMapHotspot()) SetIsSelectable(false);
}

}  // namespace vusk
