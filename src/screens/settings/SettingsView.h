#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

/// The settings screen.
/// Placeholder: there is none in the scene yet.
class SettingsView : public Behaviour {
public:
    Event<> OnUnitSystemChanged;
};

}  // namespace vusk
