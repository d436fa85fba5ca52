#pragma once

#include <functional>

#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Event.h"
#include "progression/mastery/PlayerChallenge.h"

namespace vusk {

/// The mastery's only road to the backend. Each operation writes the answer into the save game and
/// then calls back once, with whether it succeeded. None of them saves.
class IMasteryService {
public:
    using Done = std::function<void()>;
    using Outcome = std::function<void(bool success)>;

    virtual ~IMasteryService() = default;

    /// After a failure the category is due again in two minutes, unless the backend has answered
    /// with a rotation that still runs.
    virtual void ExecuteNewRotation(MasteryCategory category,
                                    const std::vector<std::string>& challengeIds,
                                    const std::vector<bool>& isOldCompleted, double hoursLocalToUtc,
                                    Outcome callback) = 0;
    /// A swap and a claim are kept with an id in the save game and go again until the backend has
    /// answered; the callback runs then, which may be in a later run, or never when the game ends
    /// first. A new rotation waits for them.
    virtual void ExecuteChangeChallenge(MasteryCategory category, const std::string& oldChallengeId,
                                        const std::string& newChallengeId, Outcome callback) = 0;
    /// Takes over the category's rotation from the backend, also one that has run out, as after a
    /// refused swap; it waits for the swaps and claims before it, and goes again until answered.
    virtual void ReloadRotation(MasteryCategory category, Outcome callback) = 0;
    virtual void ExecuteClaimReward(const ChallengeRef& playerChallenge, Outcome callback) = 0;
    virtual void ExecuteClaimChallengeVault(Done callback) = 0;
    virtual void ExecuteClaimMilestone(int milestoneIndex, Outcome callback) = 0;
    /// A cheat.
    virtual void MasteryResetTimeIn1Minute(MasteryCategory category, Done callback) = 0;
    /// Takes over the mastery set that the backend has stored.
    virtual void CheckNextUnlockedSet(Done callback) = 0;
    /// Whether a swap, a claim or a reload has not been answered yet.
    virtual bool IsRotationChangeWaiting() const = 0;

    /// The category's challenges are now those that the backend holds.
    Event<MasteryCategory> OnRotationApplied;
};

}  // namespace vusk
