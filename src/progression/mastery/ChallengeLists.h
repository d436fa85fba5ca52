#pragma once

#include <array>

#include "foundation/config/tables/TableEnums.h"
#include "platform/base/DateTime.h"
#include "progression/mastery/PlayerChallenge.h"

namespace vusk {
class SaveGame;
}

/// Finds a category's challenges in the save game.
namespace vusk::ChallengeLists {

inline constexpr std::array Categories{MasteryCategory::Daily, MasteryCategory::Weekly};

Challenges& Of(SaveGame& saveGame, MasteryCategory category);
DateTime& ResetTimeOf(SaveGame& saveGame, MasteryCategory category);
/// That of the list which holds it, since a slot may have drawn a row of the other category; the
/// row's once no list does.
MasteryCategory CategoryOf(SaveGame& saveGame, const ChallengeRef& challenge);

}  // namespace vusk::ChallengeLists
