/*
 * Connects a button's click to an action that the running tutorial can hold back; the lock is
 * looked up at each click, not when binding.
 */
#include "tutorial/TutorialControls.h"

#include "platform/engine/Inject.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void TutorialControls::Bind(VuskButton& button, UserInteraction interaction, Owner* owner,
                            std::function<void()> action) {
    button.AddOnClickListener(owner, [interaction, action = std::move(action)] {
        if (!Inject<TutorialInteractionController>()->IsLocked(interaction)) action();
    });
}

}  // namespace vusk
