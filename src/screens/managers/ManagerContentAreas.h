#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

/// The manager's tab of play areas.
/// Placeholder: there is none in the scene yet.
class ManagerContentAreas : public Behaviour {
public:
    void OnButtonPurchaseNewArea() {}
};

}  // namespace vusk
