#pragma once

#include <functional>

#include "tutorial/SnapTargetId.h"
#include "tutorial/UISnapTarget.h"
#include "tutorial/UserInteraction.h"

namespace vusk {

class Owner;
class VuskButton;

/// Wires buttons that a tutorial may lock.
namespace TutorialControls {

/// A click runs `action` unless the running tutorial locks that interaction.
void Bind(VuskButton& button, UserInteraction interaction, Owner* owner,
          std::function<void()> action);

}  // namespace TutorialControls

}  // namespace vusk
