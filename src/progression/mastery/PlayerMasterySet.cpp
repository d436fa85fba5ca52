/*
 * Finds the milestones of whichever set is active, endless or regular, and maps the player's
 * mastery state to JSON.
 */
#include "progression/mastery/PlayerMasterySet.h"

#include "foundation/config/GameConfig.h"
#include "platform/engine/Inject.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

const MasteryMilestonesData* PlayerMasterySet::MilestonesData() const {
    return Inject<GameConfig>()->FindMilestonesData(ActiveMasterySetIndex());
}

// The single claimed milestone and the list are mapped side by side, and neither is derived from
// the other here.
void PlayerMasterySet::MapJson(JsonFields& field) {
    field("IsEndlessSetActive", isEndlessSetActive);
    field("RegularMasterySetIndex", regularMasterySetIndex);
    field("ClaimedMilestone", claimedMilestone);
    field("ClaimedMilestones", claimedMilestones);
    field("PlayerMasteryLevel", playerMasteryLevel);
    field("TotalSpentCP", totalSpentCP);
    field("VaultPoints", vaultPoints);
}

}  // namespace vusk
