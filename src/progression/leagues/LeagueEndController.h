#pragma once

#include "platform/engine/Event.h"

namespace vusk {

/// Tells the player how a league has ended.
/// Placeholder: it watches no league yet.
class LeagueEndController {
public:
    Event<> OnShowLeagueEndPopup;
};

}  // namespace vusk
