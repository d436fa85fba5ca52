#pragma once

#include <map>
#include <string>

#include "backend/functions/FunctionResults.h"
#include "platform/engine/Inject.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryDTOs.h"

namespace vusk {

class BackendVirtualCurrencies;
class GameConfig;
class IPlayerManager;
class ISaveGameManager;
class PlayFabInventoryManager;
class SaveGame;
class SentRequests;
struct SentRequest;
class TrackingController;

/// What the vault and milestone functions answer.
struct MasterySetResult : VerifyFunctionResult {
    MasterySetDTO set;

    void MapJson(JsonFields& field);
};

/// What the functions about a rotation answer.
struct CreateChallengeRotationResult : MasterySetResult {
    MasteryChallengesDTO challenges;

    void MapJson(JsonFields& field);
};

/// Calls the backend's mastery functions and applies their answers.
class BackendMasteryService final : public IMasteryService, public Owner {
public:
    void Initialize();

    void ExecuteNewRotation(MasteryCategory category, const std::vector<std::string>& challengeIds,
                            const std::vector<bool>& isOldCompleted, double hoursLocalToUtc,
                            Outcome callback) override;
    void ExecuteChangeChallenge(MasteryCategory category, const std::string& oldChallengeId,
                                const std::string& newChallengeId, Outcome callback) override;
    void ReloadRotation(MasteryCategory category, Outcome callback) override;
    void ExecuteClaimReward(const ChallengeRef& playerChallenge, Outcome callback) override;
    void ExecuteClaimChallengeVault(Done callback) override;
    void ExecuteClaimMilestone(int milestoneIndex, Outcome callback) override;
    void MasteryResetTimeIn1Minute(MasteryCategory category, Done callback) override;
    void CheckNextUnlockedSet(Done callback) override;
    bool IsRotationChangeWaiting() const override;

private:
    static MasteryCategory CategoryOf(const SentRequest& sent);
    /// Sends a new rotation that is kept with its id, and applies its answer.
    void SendNewRotation(const SentRequest& sent, const std::function<void(bool)>& settled);
    /// Sends a swap or a claim that is kept with its id, and applies its answer.
    void SendRotationChange(const SentRequest& sent, bool isRepeat,
                            const std::function<void(bool)>& settled);
    void SendReload(const SentRequest& sent, const std::function<void(bool)>& settled);
    /// Sends the vault's or a milestone's claim that is kept with its id, and applies its answer.
    void SendSetChange(const SentRequest& sent, bool isRepeat,
                       const std::function<void(bool)>& settled);
    void OnRotationRefused(MasteryCategory category, const MasteryChallengesDTO& current);
    void ApplyRotation(MasteryCategory category, const MasteryChallengesDTO& rotation);
    void ApplySet(const MasterySetDTO& set);
    void ApplyMilestone(const MasterySetResult& result, int milestoneIndex, bool withInventory,
                        bool mayBeOvertaken);
    /// Takes up the backend's set, in turn with the claims.
    void ReloadSet();
    void SendSetReload(const SentRequest& sent, const std::function<void(bool)>& settled);
    /// The set that the player's read-only data holds, if any.
    void ApplyStoredSet(const std::map<std::string, std::string>& data);
    /// The items of a repeat's answer may be older than other changes: the inventory tells the
    /// device what the backend holds.
    void ReloadInventory();

    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<GameConfig> gameConfig;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayFabInventoryManager> inventoryManager;
    Inject<SentRequests> sentRequests;
    Inject<TrackingController> trackingController;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
