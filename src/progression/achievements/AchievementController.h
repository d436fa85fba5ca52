#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "progression/achievements/Achievement.h"

namespace vusk {

class GameConfig;
class GameController;
class ISaveGameManager;

/// Counts what the player has done over the long term, and announces each tier of an achievement
/// once. The counters live in the save game; without one every getter answers 0 or null.
class AchievementController : public Owner {
public:
    void Initialize();

    /// Announces one tier at most; a further one follows with the next increment or start.
    void Increment(AchievementTask task, int incrementBy);
    /// Announces every tier that is reached and has not been announced.
    void RetroactivelyAwardAchievements();

    /// Null for the obsolete task.
    const Achievement* Find(AchievementTask task) const;
    int GetStatValue(AchievementTask task) const;
    int GetStatValue(const Achievement& achievement) const;
    int GetStarCount(AchievementTask task) const;
    int GetStarCount(const Achievement& achievement) const;
    int GetTargetValue(const Achievement& achievement) const;
    int GetPreviousOrFirstTargetValue(const Achievement& achievement) const;
    const AchievementRewardsData* GetActiveConfig(const Achievement& achievement) const;
    const AchievementRewardsData* GetPreviousConfig(const Achievement& achievement) const;

    /// In the order of the tasks. The list does not change once the game has started.
    std::vector<Achievement> achievements;
    /// With the index of the tier that was reached.
    Event<const Achievement&, int> OnNewAchievement;
    Event<AchievementTask> OnStatChanged;

private:
    void BuildAchievements();
    void CountUpgradesOfOldSaveGame();
    bool AnnounceNextTier(const Achievement& achievement, int statValue);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
