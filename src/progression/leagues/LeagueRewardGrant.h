#pragma once

#include <functional>
#include <string>

namespace vusk {

class Costs;
class ISaveGameManager;
class TrackingController;
enum class HighscoreUpdateDuration;
struct GrantedRewardsInfo;

/// What both league-end popups do once the backend has paid a league's reward: forget the league,
/// take the inventory that came with the answer and report the reward. The services outlive the
/// popup, which is gone by then.
std::function<void(const GrantedRewardsInfo&)> ApplyGrantedLeagueRewards(
    ISaveGameManager& saves, TrackingController& tracking, std::string instanceId, Costs reward,
    HighscoreUpdateDuration category);

}  // namespace vusk
