#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

/// The leaderboard screen.
/// Placeholder: there is none in the scene yet.
class HighscoreView : public Behaviour {
public:
};

}  // namespace vusk
