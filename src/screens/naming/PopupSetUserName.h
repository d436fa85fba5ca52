#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace vusk {

/// Asks for the player's name.
/// Placeholder: it is no popup yet.
class PopupSetUserName {
public:
    void SetUserName(const std::string& /*value*/) {}

    Event<> OnNameChanged;
};

}  // namespace vusk
