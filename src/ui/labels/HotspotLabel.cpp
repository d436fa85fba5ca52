#include "ui/labels/HotspotLabel.h"

INC IGameSettings PlayerHotspot SnapTargetId TutorialInteractionController

namespace vusk {

HotspotLabel::HotspotLabel(std::shared_ptr<PlayerHotspot> record)
    : playerHotspot(std::move(record)) {}

void HotspotLabel::Update() {
    if (playerHotspot->isFinished && !clickableVuskLabelBonus.IsShown())
        clickableVuskLabelBonus.Animate();
}

float HotspotLabel::Progress() const {
    return static_cast<float>(playerHotspot->finishedOpsCount) /
           static_cast<float>(gameSettings->GetInt("maxOpsPerHotspot", 50, false));
}

std::vector<SnapTargetId> HotspotLabel::SnapTargets() const {
    auto targetIds = AbstractVuskLabel::SnapTargets();
    targetIds.push_back(SnapTargetId::Hotspot);
    return targetIds;
}

void HotspotLabel::OnCheckHotspotTutorialSelectable() {
    if (!tutorialInteractionController->IsClickMapHotspot()) SetIsSelectable(false);
}

}  // namespace vusk
