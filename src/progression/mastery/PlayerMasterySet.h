#pragma once

#include <vector>

#include "platform/net/Json.h"

namespace vusk {

struct MasteryMilestonesData;

/// The player's way through the mastery sets and their milestones.
struct PlayerMasterySet {
    static constexpr int EndlessSetIndex = -1;

    bool isEndlessSetActive = false;
    int regularMasterySetIndex = 0;
    /// Obsolete, but still stored.
    int claimedMilestone = -1;
    /// Indices into the active set.
    std::vector<int> claimedMilestones;
    /// Screens show it plus one.
    int playerMasteryLevel = 0;
    /// Challenge points that the backend has taken off the balance.
    int totalSpentCP = 0;
    int vaultPoints = 0;

    int ActiveMasterySetIndex() const {
        return isEndlessSetActive ? EndlessSetIndex : regularMasterySetIndex;
    }
    /// Of the active set; null when the table has none.
    const MasteryMilestonesData* MilestonesData() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
