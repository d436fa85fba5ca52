#include "progression/leagues/LeagueRewardGrant.h"

#include "platform/base/Log.h"
#include "progression/leagues/LeagueRecords.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

std::function<void(const GrantedRewardsInfo&)> ApplyGrantedLeagueRewards(
    ISaveGameManager& saves, TrackingController& tracking, std::string instanceId, Costs reward,
    HighscoreUpdateDuration category) {
    return [&saves, &tracking, instanceId = std::move(instanceId), reward = std::move(reward),
            category](const GrantedRewardsInfo& info) {
        Log::Info("Granted {} rewards", info.grantedRewards.size());
        const auto saveGame = saves.GetSaveGame();
        if (!saveGame) return;
        saveGame->RemovePastLeagueInstanceId(instanceId);
        if (info.inventory) saveGame->inventory.LoadFromResult(info.inventory);
        else Log::Error("Unable to retrieve inventory, skipping update");
        tracking.TrackLeagueRewards(reward, category);
    };
}

}  // namespace vusk
