#pragma once

#include "platform/engine/Event.h"

namespace vusk {

/// Renames the selected building.
/// Placeholder: it is no popup yet.
class PopupSetBuildingName {
public:
    Event<> OnNameChanged;
};

}  // namespace vusk
