#pragma once

#include "platform/base/Result.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class SaveGame;

/// Brings a save game of an older data version up to the current one, in memory. The save managers
/// run it on all they read, so that the game never sees an old one.
class SaveGameVersionController {
public:
    /// After a failure the save game is half migrated and must be discarded.
    Result<> Validate(SaveGame& saveGame) const;

private:
    Inject<GameConfig> gameConfig;
};

}  // namespace vusk
