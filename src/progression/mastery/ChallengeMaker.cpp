/*
 * Draws a random task row and turns it into a challenge, fixing at that moment the unit, grid size
 * or building type that its task needs. Drawing ends in the same creation step that callers with a
 * known row use directly. Unit names pass one check, both at creation and when existing challenges
 * are repaired.
 */
#include "progression/mastery/ChallengeMaker.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/RandomExtensions.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "progression/mastery/MasteryTask.h"
#include "state/SaveGame.h"
#include "state/records/PlayerUnit.h"

namespace vusk {
namespace {

constexpr const char* FallbackUnitName = "Rüstwagen";

}  // namespace

ChallengeRef ChallengeMaker::CreateNewChallenge(const Challenges& currentSet,
                                                MasteryCategory category,
                                                std::optional<MasteryTerm> term) const {
    std::vector<const MasteryTasksData*> candidates;
    for (const MasteryTasksData& row : gameConfig->masteryTasks) candidates.push_back(&row);
    // The erase inside this log call is what removes the inactive rows; without the call they
    // could be drawn.
    Log::Info("Filtered out {} inactive tasks from dataArray.",
              std::erase_if(candidates, [](const auto* row) { return !row->isactive; }));

    // Filters a copy, so that the fallback below still has every active row.
    auto filtered = candidates;
    // Without a term, rows of any term stay. Duplicates are matched by task name, so a row with
    // another id but the same task is dropped too.
    std::erase_if(filtered, [&](const MasteryTasksData* row) {
        return (term && row->masteryterm != *term) || row->masterycategory != category ||
               std::ranges::count(currentSet, row->masterytask, &PlayerChallenge::GetMasteryTask) >
                   0;
    });
    if (filtered.empty()) {
        Log::Error(
            "Had to fall back to full list because no unique challenge with all filter criteria "
            "could be found");
        // This draw may repeat a task of the current set or come from the other category or term.
        filtered = candidates;
    }
    const MasteryTasksData* row = CommonExtensions::GetRandom(filtered);
    // With no row to draw, the caller gets a blank challenge, not a null reference.
    return row ? CreatePlayerChallenge(*row) : std::make_shared<PlayerChallenge>();
}

ChallengeRef ChallengeMaker::CreatePlayerChallenge(const MasteryTasksData& row) const {
    using namespace MasteryTask;
    auto challenge = std::make_shared<PlayerChallenge>();
    challenge->dataId = VuskExtensions::GetId(row);

    const std::string& task = row.masterytask;
    if (task == ResolveXOpsWithUnitY) {
        const auto unit = CommonExtensions::GetRandom(saveGame.units);
        // A missing unit gives a blank name, which becomes the fallback name.
        challenge->unitName = ValidateUnitName(unit ? unit->Unitname() : "");
    } else if (task == ExpandPlayAreaByXCells) {
        // A snapshot: with 12 cells discovered now, gridSize stays 12 when more are discovered
        // later.
        challenge->gridSize =
            static_cast<int>(gridController->FindDiscoveredPlayAreaCells().size());
    } else if (task == ResolveXOpsWithBuildingY || task == DriveXDistanceWithBuildingYUnits ||
               task == OperateXUnitsOfBuildingY) {
        challenge->buildingType = gameConfig->GetRandomBuildingType();
    }
    return challenge;
}

// Changes the challenges in place; the const list only keeps its references fixed.
void ChallengeMaker::FixInvalidChallengeUnitNames(const Challenges& challenges) {
    for (const ChallengeRef& challenge : challenges)
        if (challenge->GetMasteryTask() == MasteryTask::ResolveXOpsWithUnitY)
            challenge->unitName = ValidateUnitName(challenge->unitName);
}

std::string ChallengeMaker::ValidateUnitName(std::string unitName) {
    if (!Text::IsBlank(unitName)) return unitName;
    Log::Error("Unitname was null or whitespace. Using fallback firetruck.");
    return FallbackUnitName;
}

}  // namespace vusk
