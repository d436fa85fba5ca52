#include "progression/mastery/PlayerMasterySet.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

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
