#pragma once

#include "platform/engine/Event.h"

namespace vusk {

/// Renames the selected unit.
/// Placeholder: it is no popup yet.
class PopupSetUnitName {
public:
    Event<> OnNameChanged;
};

}  // namespace vusk
