#pragma once

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// One rotation of challenges as the backend keeps it. Its lists go by slot.
struct MasteryChallengesDTO {
    static constexpr int SlotCount = 3;

    std::vector<std::string> challengeIds;
    std::vector<bool> isClaimed;
    std::vector<int> rerollCounters;
    DateTime expirationUtc;

    void MapJson(JsonFields& field);
};

/// The player's mastery set as the backend keeps it.
struct MasterySetDTO {
    /// Where it stands in the player's read-only data.
    static constexpr const char* DataKey = "challengeSet";

    int regularMasterySetIndex = 0;
    /// Obsolete, and only copied.
    int claimedMilestone = -1;
    std::vector<int> claimedMilestones;
    bool isEndlessSetActive = false;
    int playerMasteryLevel = 0;
    int totalSpentCP = 0;
    int vaultValue = 0;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
