#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

/// The host on which services without a presence in the scene run their routines and delayed calls.
/// It lasts as long as the game, so whatever is shorter-lived guards what it starts here.
class CoroutineRunner final : public Behaviour {};

}  // namespace vusk
