#pragma once

#include <string_view>

#include "platform/engine/Inject.h"

namespace vusk {

class GameController;
class ITitleData;
class SaveGame;
struct PlayerOperation;
enum class OpSpawnType;

/// Counts operation spawns down to the next surprise on the map: a gift or the ice-cream truck.
class SpawnCountdown {
public:
    struct Setup {
        int SaveGame::*counter = nullptr;
        // For the log.
        std::string_view counterName;
        std::string_view surpriseName;
        // Keys of the title data. The maximum itself is never rolled.
        std::string_view minKey;
        std::string_view maxKey;
    };

    explicit SpawnCountdown(const Setup& setup) : setup(setup) {}

    /// Counts a confirmed spawn, and answers whether the surprise is due. A returning player's
    /// operations count, but leave the surprise to the next regular one.
    [[nodiscard]] bool Count(const PlayerOperation& op, OpSpawnType opSpawnType) const;
    void Reroll() const;
    /// That of a random building, so larger areas get more; 0 without buildings.
    int RollPlayArea() const;

private:
    void SetCounter(int value) const;

    Inject<GameController> gameController;
    Inject<ITitleData> titleData;

    Setup setup;
};

}  // namespace vusk
