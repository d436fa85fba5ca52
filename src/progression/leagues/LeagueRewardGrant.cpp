/*
 * Changes the save first and reports to tracking last. The league id is removed even when the
 * answer carries no inventory or no rewards. Tracking depends only on the granted list, so a
 * missing inventory does not stop the report.
 */
#include "progression/leagues/LeagueRewardGrant.h"

#include "foundation/util/RewardExtensions.h"
#include "platform/base/Log.h"
#include "progression/leagues/LeagueRecords.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"

namespace vusk {

void ApplyGrantedLeagueRewards(SaveGame& saveGame, TrackingController& tracking,
                               const std::string& instanceId, HighscoreUpdateDuration category,
                               const GrantedRewardsInfo& info) {
    Log::Info("Granted {} rewards", info.grantedRewards.size());
    saveGame.RemovePastLeagueInstanceId(instanceId);
    if (info.inventory) saveGame.inventory.LoadFromResult(info.inventory);
    else Log::Error("Unable to retrieve inventory, skipping update");
    Costs paid;
    // Entries that convert to zero or less are left out, so a list of only such entries leaves
    // `paid` empty and nothing is tracked.
    for (const GrantedReward& reward : info.grantedRewards)
        if (const auto [currency, amount] = VuskExtensions::ToCurrency(reward); amount > 0)
            paid.Add(currency, amount);
    if (!paid.Values().empty()) tracking.TrackLeagueRewards(paid, category);
}

}  // namespace vusk
