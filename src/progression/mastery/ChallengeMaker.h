#pragma once

#include <optional>

#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Inject.h"
#include "progression/mastery/PlayerChallenge.h"

namespace vusk {

class GameConfig;
class GridController;
class SaveGame;

/// Draws challenges from the table of tasks and chooses what each asks for.
class ChallengeMaker {
public:
    explicit ChallengeMaker(const SaveGame& saveGame) : saveGame(saveGame) {}

    /// Of a task that `currentSet` lacks. When the table has none, of any active row.
    ChallengeRef CreateNewChallenge(const Challenges& currentSet, MasteryCategory category,
                                    std::optional<MasteryTerm> term) const;
    ChallengeRef CreatePlayerChallenge(const MasteryTasksData& row) const;

    static void FixInvalidChallengeUnitNames(const Challenges& challenges);

private:
    static std::string ValidateUnitName(std::string unitName);

    Inject<GameConfig> gameConfig;
    Inject<GridController> gridController;
    const SaveGame& saveGame;
};

}  // namespace vusk
