/*
 * Maps a category to its list and reset time inside the save game, both handed out by reference so
 * that callers change the save game itself, and finds the category of a given challenge.
 */
#include "progression/mastery/ChallengeLists.h"

#include "foundation/config/tables/ProgressionTables.h"
#include "state/SaveGame.h"

namespace vusk::ChallengeLists {

Challenges& Of(SaveGame& saveGame, MasteryCategory category) {
    return category == MasteryCategory::Daily ? saveGame.dailyChallenges
                                              : saveGame.weeklyChallenges;
}

DateTime& ResetTimeOf(SaveGame& saveGame, MasteryCategory category) {
    return category == MasteryCategory::Daily ? saveGame.dailyChallengeResetTimeUtc
                                              : saveGame.weeklyChallengeResetTimeUtc;
}

MasteryCategory CategoryOf(SaveGame& saveGame, const ChallengeRef& challenge) {
    // Compares references, not contents: a copy with the same dataId is not found and falls
    // through to the row.
    for (const MasteryCategory category : Categories)
        if (std::ranges::count(Of(saveGame, category), challenge) > 0) return category;
    const auto* row = challenge->Data();
    // A challenge in neither list and without a row counts as daily.
    return row ? row->masterycategory : MasteryCategory::Daily;
}

}  // namespace vusk::ChallengeLists
