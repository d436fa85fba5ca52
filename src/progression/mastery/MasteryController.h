#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/config/tables/TableEnums.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "progression/mastery/MasteryTaskCounter.h"

namespace vusk {

class IGameSettings;
class IMasteryService;
class INotificationService;
class ISaveGameManager;
class PopupHelper;
class UnlockHintsController;
struct MasteryMilestonesData;
struct PlayerMasterySet;

/// Runs the three daily and three weekly challenges and the milestones that their points unlock.
/// The game draws the challenges and counts them; the backend has the last word on their expiry,
/// on claims and on the mastery set. Before a save game is loaded all answers are empty or 0.
class MasteryController final : public Behaviour {
public:
    static constexpr const char* HintsCategoryRewards = "Rewards";

    void Initialize();

    // Challenges.
    const Challenges& GetChallenges(MasteryCategory category) const;
    const Challenges& DailyChallenges() const { return GetChallenges(MasteryCategory::Daily); }
    const Challenges& WeeklyChallenges() const { return GetChallenges(MasteryCategory::Weekly); }
    MasteryCategory GetCategory(const ChallengeRef& challenge) const;
    DateTime GetResetTimeUtc(MasteryCategory category) const;
    /// The target, in metres for a distance.
    int GetRepititionsCount(const PlayerChallenge& challenge) const;
    /// Never without a task row.
    bool IsCompleted(const PlayerChallenge& challenge) const;
    void ClaimReward(const ChallengeRef& challenge);

    // Rerolls.
    std::int64_t GetNextRerollEMCost(const PlayerChallenge& challenge) const;
    int RerollTimeLockMinutes() const;
    bool IsRerollLocked(const ChallengeRef& challenge) const;
    /// Asks first when progress would be lost, and offers the shop when emeralds are lacking.
    void Reroll(const ChallengeRef& challenge);

    // Points and milestones.
    const PlayerMasterySet* GetPlayerMasterySet() const;
    std::int64_t MasteryLevel() const;
    std::int64_t ChallengePoints() const;
    /// With those spent on earlier sets.
    std::int64_t ChallengePointsForDisplay() const;
    int VaultPoints() const;
    const MasteryMilestonesData* GetMilestonesData() const;
    /// 1 without milestone data.
    int MilestonesCount() const;
    std::int64_t GetRequiredCP(int index) const;
    std::int64_t GetCurrentSetFinalMilestonePoints() const;
    bool IsMilestoneUnlocked(int index) const { return ChallengePoints() >= GetRequiredCP(index); }
    bool IsMilestoneClaimed(int index) const;
    bool IsFinalMilestoneIndex(int index) const;
    void ClaimMilestone(int milestoneIndex);
    void CheckNextUnlockedSet();

    // What waits to be claimed.
    int GetClaimableChallengeCount(MasteryCategory category) const;
    int GetClaimableMilestonesCount() const;
    int GetTotalClaimablesCount() const;
    bool CanClaimChallenges() const;
    bool CanClaimAnyMilestones() const { return GetClaimableMilestonesCount() > 0; }

    /// The row of a new player's first challenge.
    static const MasteryTasksData* FindTutorialTaskData(const GameConfig& config);
    std::int64_t FindTutorialTaskCP() const;
    bool IsTutorialUnfinished() const;

    // For developers.
    void DebugFinishAllChallenges();
    void DebugFinishFirstDailyChallenge();
    bool isDebugUIEnabled = false;
    /// Makes the reminder fire after a minute.
    bool debugNotificationSystem = false;

    Event<const ChallengeRef&> OnChallengeProgressChanged;
    /// Once for each challenge.
    Event<const ChallengeRef&> OnChallengeSolved;
    // Each pair frames a call to the backend, whether or not that succeeds.
    Event<MasteryCategory> OnBeforeNewChallengeRotation;
    Event<MasteryCategory> OnAfterNewChallengeRotation;
    Event<const ChallengeRef&> OnBeforeClaimReward;
    Event<const ChallengeRef&> OnAfterClaimReward;
    /// With the slot.
    Event<MasteryCategory, int> OnBeforeChangeChallenge;
    Event<MasteryCategory, int> OnAfterChangeChallenge;
    Event<> OnBeforeCheckNextUnlockedSet;
    Event<> OnAfterCheckNextUnlockedSet;
    Event<int> OnBeforeClaimMilestone;
    Event<int> OnAfterClaimMilestone;
    // With how many there are now.
    Event<MasteryCategory, int> OnNewChallengesToClaim;
    Event<int> OnNewRewardsToClaim;

private:
    friend class MasteryTaskCounter;

    void FixedUpdate() override;
    void ReportSolved(const ChallengeRef& challenge) const;
    void DebugFinish(const ChallengeRef& challenge) const;
    bool IsCurrentSetFinished() const;
    void CheckForNewClaimables();
    void AddUnlockHints(const std::string& category, int count);
    void OnScheduleLocalNotifications();

    bool ShouldCreateNewRotation(MasteryCategory category) const;
    void CreateNewRotation(MasteryCategory category);
    Challenges DrawRotation(MasteryCategory category) const;
    void FinishRotation(MasteryCategory category, bool success);
    void RerollConfirmed(const ChallengeRef& challenge);
    /// Whether the device's file now holds what the game has done, as it must before a swap or a
    /// claim goes: a game that ended before its answer would not know what it sent.
    bool IsSaveKept();
    /// Sends the claim once the game can save.
    void SendClaim(const ChallengeRef& challenge);
    void OfferEmeralds(std::int64_t price);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<IMasteryService> masteryService;
    Inject<INotificationService> notificationService;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PopupHelper> popupHelper;
    Inject<UnlockHintsController> unlockHintsController;

    MasteryTaskCounter counter{*this};
    std::shared_ptr<SaveGame> saveGame;
    bool isCreatingNewRotation = false;
    /// Which challenges of the backend's rotation were completed, kept while its successor cannot
    /// be made: the save game then holds interim ones.
    std::map<MasteryCategory, std::vector<bool>> unreportedCompletions;
    double timeLastCheckForClaimables = 0;
    std::map<MasteryCategory, int> claimableChallenges;
    int claimableRewards = 0;
    /// The swaps and claims that the player made while the game could not save, which go once it
    /// can. Only this run knows of them: a game that ends first has sent and saved none of them.
    std::vector<std::function<void()>> waitingForSave;
    double timeLastTryOfWaiting = 0;
};

}  // namespace vusk
