/*
 * Keeps a badge's count and opacity current: hint, tutorial and save game events lead to
 * OnHintsChanged, where a subclass can count anew, while SetCount stores the number and refreshes
 * the opacity.
 */
#include "progression/hints/WidgetNewUnlock.h"

#include "core/hub/GameController.h"
#include "progression/hints/UnlockHintsController.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void WidgetNewUnlock::Awake() {
    unlockHintsController->OnHintsChanged.Subscribe(this, [this] { OnHintsChanged(); });
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { OnHintsChanged(); });
    tutorialInteractionController->OnTutorialStarted.Subscribe(this, [this] { OnHintsChanged(); });
    tutorialInteractionController->OnTutorialFinished.Subscribe(this, [this] { OnHintsChanged(); });
    // Whose profile is open changes only the visibility, so no recount is needed.
    gameController->OnIsViewingOtherPlayer.Subscribe(this, &WidgetNewUnlock::UpdateVisibility);
    UpdateVisibility();
}

void WidgetNewUnlock::SetCount(int value) {
    count = value;
    if (textCount) textCount->SetText(std::to_string(value));
    UpdateVisibility();
}

bool WidgetNewUnlock::IsAnyTutorialRunning() const {
    return tutorialInteractionController->IsAnyTutorialRunning();
}

void WidgetNewUnlock::UpdateVisibility() {
    bool isShown = count > 0;
    // Applies only to a positive count: with 3 unseen hints and another player's profile open,
    // alpha becomes 1 if isAlwaysOwnAvatar is set and 0 otherwise.
    if (isShown && gameController->IsViewingOtherPlayer()) isShown = isAlwaysOwnAvatar;
    Publish(alpha, isShown ? 1.0 : 0.0);
}

void WidgetNewMenuItem::SetItemId(const std::string& value) {
    itemId = value;
    RequestHintsChanged();
}

}  // namespace vusk

#include "moc_WidgetNewUnlock.cpp"
