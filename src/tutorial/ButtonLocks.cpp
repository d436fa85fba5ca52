/*
 * Keeps buttons in step with what the running tutorial permits, by polling in fixed updates. The
 * shared base decides whether a lock is due, and its two subclasses decide what locking does to
 * the button. The home button has a separate rule that also depends on the map.
 */
#include "tutorial/ButtonLocks.h"

#include "core/hub/GameController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Pressable.h"
#include "tutorial/TutorialInteractionController.h"

namespace vusk {

void AbstractLock::Awake() {
    if (!button) button = FindAbove<Pressable>(*this);
    const auto parsed = ParseEnum<UserInteraction>(interaction.toStdString());
    if (button && parsed) {
        lockedInteraction = *parsed;
        return;
    }
    Log::Error("The lock \"{}\" needs a button and a known interaction.",
               interaction.toStdString());
    SetBehaviourEnabled(false);
}

void AbstractLock::FixedUpdate() {
    const TutorialInteractionController* gate = interactionController.Find();
    const bool hasTutorial = gate && gate->IsAnyTutorialRunning();
    // Goes on for one more pass after a tutorial ends: true then false still gets through and can
    // release the button, while false then false returns.
    if (!std::exchange(hadTutorialLastFrame, hasTutorial) && !hasTutorial) return;
    const bool isLockRequired = gate->IsLocked(lockedInteraction);
    // Compares with the button's real state, so a change made elsewhere during a tutorial is
    // corrected on the next pass.
    if (isLockRequired != IsComponentLocked()) OnLockChanged(isLockRequired);
}

bool ButtonLock::IsComponentLocked() const {
    return !button->IsBehaviourEnabled();
}

void ButtonLock::OnLockChanged(bool isLocked) {
    button->SetBehaviourEnabled(!isLocked);
}

bool UIButtonLock::IsComponentLocked() const {
    return !button->IsInteractable();
}

void UIButtonLock::OnLockChanged(bool isLocked) {
    button->SetInteractable(!isLocked);
}

void HomeButtonLock::FixedUpdate() {
    const bool isLocked = !vuskMap->AllowUserControl() &&
                          (gameController->IsMainTutorialFinished() ||
                           tutorialInteractionController->IsLocked(UserInteraction::FocusHomeBase));
    // Writes only on a change; as the field begins as false, a button that starts unlocked is not
    // touched.
    if (std::exchange(wasLockedLastFrame, isLocked) == isLocked) return;
    if (Pressable* button = FindAbove<Pressable>(*this)) button->SetInteractable(!isLocked);
}

}  // namespace vusk

#include "moc_ButtonLocks.cpp"
