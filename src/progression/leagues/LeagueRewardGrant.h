#pragma once

#include <string>

namespace vusk {

class SaveGame;
class TrackingController;
enum class HighscoreUpdateDuration;
struct GrantedRewardsInfo;

/// What the game does once the backend has answered the grant of a league's rewards: forget the
/// league, take the inventory that came with the answer and report what the answer says was paid
/// (nothing, for a grant that was sent again after the backend had paid it).
void ApplyGrantedLeagueRewards(SaveGame& saveGame, TrackingController& tracking,
                               const std::string& instanceId, HighscoreUpdateDuration category,
                               const GrantedRewardsInfo& info);

}  // namespace vusk
