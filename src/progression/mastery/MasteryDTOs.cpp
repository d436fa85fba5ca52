/*
 * Binds the members of both backend records to their JSON keys. The keys are separate strings that
 * happen to match the member names, so renaming a member leaves the format alone, while editing a
 * string changes it.
 */
#include "progression/mastery/MasteryDTOs.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void MasteryChallengesDTO::MapJson(JsonFields& field) {
    field("challengeIds", challengeIds);
    field("isClaimed", isClaimed);
    field("rerollCounters", rerollCounters);
    field("expirationUtc", expirationUtc);
}

void MasterySetDTO::MapJson(JsonFields& field) {
    field("regularMasterySetIndex", regularMasterySetIndex);
    field("claimedMilestone", claimedMilestone);
    field("claimedMilestones", claimedMilestones);
    field("isEndlessSetActive", isEndlessSetActive);
    field("playerMasteryLevel", playerMasteryLevel);
    field("totalSpentCP", totalSpentCP);
    field("vaultValue", vaultValue);
}

}  // namespace vusk
