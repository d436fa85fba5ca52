#include "tutorial/overlay/TutorialOverlay.h"

#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "tutorial/ITutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/UISnapTarget.h"
#include "tutorial/overlay/TutorialPointers.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

void TutorialOverlay::ShowStep(const TutorialStep& step, std::string_view term) {
    // Otherwise it lies under the popups and the loading screen, which matter more.
    setParentItem(&stage->GetLayer(step.isAbovePopups ? Layer::Effects : Layer::Overlays));
    SetTerm(term);
    Publish(isTextContinue, step.isTextContinue);
    Publish(isAbovePopups, step.isAbovePopups);
    Publish(textStyle, QString::fromStdString(EnumName(step.tutorialTextStyle)));
    Publish(gesture, QString::fromStdString(EnumName(step.gesture)));
    placementMarker->SetActive(false);
    targetIds = step.pointsAt;
    AimAt(SnapTargetId::Unassigned);
    emit stepShown();
}

void TutorialOverlay::SetTerm(std::string_view term) {
    if (!term.empty()) bubbleText->SetTerm(term);
    Publish(hasText, !term.empty());
}

void TutorialOverlay::ShowPlacementMarker(Vector2d coords) {
    placementMarker->coords = coords;
    placementMarker->SetActive(true);
}

void TutorialOverlay::Update() {
    const auto found =
        std::ranges::find_if(targetIds, [this](SnapTargetId id) { return CanPointAt(id); });
    const SnapTargetId targetId = found == targetIds.end() ? SnapTargetId::Unassigned : *found;
    if (targetId != pointer->targetId) AimAt(targetId);
}

void TutorialOverlay::AimAt(SnapTargetId targetId) {
    // Hidden in between, the arrow fades in anew.
    pointer->SetActive(false);
    pointer->targetId = targetId;
    pointer->SetActive(targetId != SnapTargetId::Unassigned);
}

bool TutorialOverlay::CanPointAt(SnapTargetId targetId) const {
    UISnapTarget* target = UISnapTarget::Get(targetId);
    if (!target || !boundingRect().contains(target->Bounds().center())) return false;
    const VuskPopup* popup = FindAbove<VuskPopup>(*target);
    return popup ? popup->IsVisible() && !popup->IsHiding() : !popupHelper->IsAnyPopupVisible();
}

void VuskButtonCompleteTutorialStep::OnClick() {
    const TutorialOverlay* overlay = FindAbove<TutorialOverlay>(*this);
    if (overlay && overlay->tutorial) overlay->tutorial->CompleteStepFromButton();
    else Log::Error("tutorialController == null");
}

}  // namespace vusk

#include "moc_TutorialOverlay.cpp"
