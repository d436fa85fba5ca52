#include "progression/mastery/BackendMasteryService.h"

#include "backend/account/IPlayerManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/MasteryMilestonesData.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/mastery/ChallengeLists.h"
#include "progression/mastery/ChallengeMaker.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

constexpr double RetryMinutes = 2;

/// Calls a function and logs how it went. A call that failed is answered as an empty refusal, and
/// then `onNoAnswer` runs.
template <class Record>
void Execute(const Owner* owner, const std::string& name, Json parameters,
             std::function<void(const Record&)> onAnswer, std::string failureMessage = {},
             std::function<void()> onNoAnswer = {}) {
    if (failureMessage.empty())
        failureMessage = fmt::format("Error executing {}. Function call failed.", name);
    AzureFunctionsHelper::ExecuteFunction<Record>(
        owner, name, std::move(parameters),
        [name, onAnswer](const Record& result) {
            if (result.success) Log::Info("Success executing {}", name);
            else
                Log::Error("Error executing {}. result.success == false. error: {}", name,
                           result.error);
            onAnswer(result);
        },
        [failureMessage, onAnswer, onNoAnswer] {
            Log::Error("{}", failureMessage);
            onAnswer({});
            CommonExtensions::InvokeSafe(onNoAnswer);
        });
}

bool IsDaily(MasteryCategory category) {
    return category == MasteryCategory::Daily;
}

/// The currencies that the claim of a milestone of the active set pays: those of its row, or any
/// that a milestone can pay when the game has no row of it.
std::vector<CurrencyType> PayoutsOf(const PlayerMasterySet& set, int milestoneIndex) {
    const MasteryMilestonesData* milestones = set.MilestonesData();
    if (!milestones || milestoneIndex < 0 || milestoneIndex >= std::ssize(milestones->data))
        return {CurrencyType::Coins, CurrencyType::EMeralds, CurrencyType::T1,
                CurrencyType::T2,    CurrencyType::T3,       CurrencyType::T4};
    std::vector<CurrencyType> currencies;
    for (const auto& [currency, amount] : milestones->GetRewards(milestoneIndex))
        currencies.push_back(currency);
    return currencies;
}

}  // namespace

using CommonExtensions::InvokeSafe;

void MasterySetResult::MapJson(JsonFields& field) {
    VerifyFunctionResult::MapJson(field);
    field("set", set);
}

void CreateChallengeRotationResult::MapJson(JsonFields& field) {
    MasterySetResult::MapJson(field);
    field("challenges", challenges);
}

void BackendMasteryService::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

void BackendMasteryService::ExecuteNewRotation(MasteryCategory category,
                                               const std::vector<std::string>& challengeIds,
                                               const std::vector<bool>& isOldCompleted,
                                               double hoursLocalToUtc, Outcome callback) {
    Log::Info("ExecuteNewRotation");
    std::vector<std::string> flags;
    for (const bool isCompleted : isOldCompleted)
        flags.emplace_back(isCompleted ? "True" : "False");
    Execute<CreateChallengeRotationResult>(this, "CreateChallengeRotationFunction",
                                           {{"isDaily", IsDaily(category)},
                                            {"challengeIds", Text::Join(challengeIds, ";")},
                                            {"hoursLocalToUtc", hoursLocalToUtc},
                                            {"isCompleted", Text::Join(flags, ";")}},
                                           [this, category, callback](const auto& result) {
                                               if (result.success) {
                                                   ApplyRotation(category, result.challenges);
                                                   ApplySet(result.set);
                                               } else {
                                                   OnRotationRefused(category, result.challenges);
                                               }
                                               InvokeSafe(callback, result.success);
                                           });
}

void BackendMasteryService::OnRotationRefused(MasteryCategory category,
                                              const MasteryChallengesDTO& current) {
    if (current.expirationUtc <= Time::DeviceUtc()) {
        ChallengeLists::ResetTimeOf(*saveGame, category) =
            Time::DeviceUtc().AddMinutes(RetryMinutes);
        return;
    }
    Log::Warning(
        "Failed to create new rotation because a current rotation with expiration in the future "
        "was already created. Applying this rotation.");
    ApplyRotation(category, current);
}

void BackendMasteryService::ExecuteChangeChallenge(MasteryCategory category,
                                                   const std::string& oldChallengeId,
                                                   const std::string& newChallengeId,
                                                   Outcome callback) {
    // A swap's price is taken on the backend.
    virtualCurrencies->OnWithdrawalSent(CurrencyType::EMeralds);
    Execute<CreateChallengeRotationResult>(
        this, "ChangeChallengeFunction",
        {{"isDaily", IsDaily(category)},
         {"oldChallengeId", oldChallengeId},
         {"newChallengeId", newChallengeId}},
        [this, category, callback](const auto& result) {
            virtualCurrencies->OnWithdrawalAnswered(CurrencyType::EMeralds);
            if (result.success) {
                ApplyRotation(category, result.challenges);
                saveGame->inventory.LoadVCFromResult(result.inventory, VUSKCurrencies::EMeralds);
            }
            InvokeSafe(callback, result.success);
        },
        {}, [this] { ReloadInventory(); });
}

void BackendMasteryService::ReloadRotation(MasteryCategory category, Outcome callback) {
    // Asked without ids, the backend refuses to make a rotation and answers with the one it holds,
    // also one that has run out: that one, not the device's, is what the next rotation replaces.
    AzureFunctionsHelper::ExecuteFunction<CreateChallengeRotationResult>(
        this, "CreateChallengeRotationFunction",
        {{"isDaily", IsDaily(category)}, {"challengeIds", ""}, {"hoursLocalToUtc", 0}},
        [this, category, callback](const CreateChallengeRotationResult& result) {
            if (!result.challenges.challengeIds.empty()) ApplyRotation(category, result.challenges);
            InvokeSafe(callback, true);
        },
        [callback] {
            Log::Error("Error executing CreateChallengeRotationFunction. Function call failed.");
            InvokeSafe(callback, false);
        });
}

void BackendMasteryService::ExecuteClaimReward(const ChallengeRef& playerChallenge,
                                               Outcome callback) {
    Log::Info("ExecuteClaimReward");
    const MasteryCategory category = ChallengeLists::CategoryOf(*saveGame, playerChallenge);
    // The claim pays challenge points on the backend.
    virtualCurrencies->OnGrantSent(CurrencyType::CP);
    Execute<CreateChallengeRotationResult>(
        this, "ClaimChallengeFunction",
        {{"isDaily", IsDaily(category)}, {"challengeId", playerChallenge->dataId}},
        [this, category, callback](const auto& result) {
            virtualCurrencies->OnGrantAnswered(CurrencyType::CP);
            if (result.success) {
                ApplyRotation(category, result.challenges);
                saveGame->inventory.LoadVCFromResult(result.inventory, VUSKCurrencies::CP);
            }
            InvokeSafe(callback, result.success);
        },
        {}, [this] { ReloadInventory(); });
}

void BackendMasteryService::ExecuteClaimChallengeVault(Done callback) {
    virtualCurrencies->OnGrantSent(CurrencyType::CP);
    Execute<MasterySetResult>(
        this, "ClaimChallengeVaultFunction", Json::object(),
        [this, callback](const auto& result) {
            virtualCurrencies->OnGrantAnswered(CurrencyType::CP);
            if (result.success) {
                saveGame->inventory.LoadVCFromResult(result.inventory, VUSKCurrencies::CP);
                ApplySet(result.set);
            }
            InvokeSafe(callback);
        },
        {}, [this] { ReloadInventory(); });
}

void BackendMasteryService::ExecuteClaimMilestone(int milestoneIndex, Outcome callback) {
    // The claim pays the milestone's currencies on the backend, and the set's last claim takes the
    // set's price in challenge points.
    const std::vector<CurrencyType> payouts = PayoutsOf(saveGame->masterySet, milestoneIndex);
    for (const CurrencyType currency : payouts) virtualCurrencies->OnGrantSent(currency);
    virtualCurrencies->OnWithdrawalSent(CurrencyType::CP);
    // What the set has cost so far tells the backend which set the claim is for: a claim of a set's
    // last milestone that is sent again must not claim the same one of the next set.
    Execute<MasterySetResult>(
        this, "ClaimMilestoneFunction",
        {{"milestoneIndex", milestoneIndex}, {"totalSpentCP", saveGame->masterySet.totalSpentCP}},
        [this, milestoneIndex, callback, payouts](const auto& result) {
            for (const CurrencyType currency : payouts)
                virtualCurrencies->OnGrantAnswered(currency);
            virtualCurrencies->OnWithdrawalAnswered(CurrencyType::CP);
            if (result.success) ApplyMilestone(result, milestoneIndex);
            InvokeSafe(callback, result.success);
        },
        {}, [this] { ReloadInventory(); });
}

void BackendMasteryService::ReloadInventory() {
    if (saveGame) inventoryManager->LoadInventory(saveGame);
}

void BackendMasteryService::ApplyMilestone(const MasterySetResult& result, int milestoneIndex) {
    // The answer to a set's last claim holds the next set already.
    const PlayerMasterySet claimedFrom = saveGame->masterySet;
    ApplySet(result.set);
    saveGame->inventory.LoadFromResult(result.inventory);
    saveGame->CheckAvatarItemsHints();
    saveGame->CheckPlayerTitleHints();
    trackingController->TrackChallengeMilestone(claimedFrom, milestoneIndex);
}

void BackendMasteryService::MasteryResetTimeIn1Minute(MasteryCategory category, Done callback) {
    Execute<CreateChallengeRotationResult>(
        this, "ResetChallengesExpirationFunction", {{"isDaily", IsDaily(category)}},
        [this, category, callback](const auto& result) {
            if (result.success) ApplyRotation(category, result.challenges);
            InvokeSafe(callback);
        },
        "Failed to reset time to 1 minute.");
}

void BackendMasteryService::CheckNextUnlockedSet(Done callback) {
    playerManager->LoadPlayerReadOnlyData(
        Guard(this, [this, callback](const IPlayerManager::ReadOnlyData& data) {
            if (const auto stored = data.find(MasterySetDTO::DataKey); stored != data.end()) {
                MasterySetDTO set;
                if (const auto read = FromJsonText(stored->second, set)) ApplySet(set);
                else Log::Error("Error parsing json. error: {}", read.Error());
            }
            InvokeSafe(callback);
        }));
}

void BackendMasteryService::ApplyRotation(MasteryCategory category,
                                          const MasteryChallengesDTO& rotation) {
    ChallengeLists::ResetTimeOf(*saveGame, category) = rotation.expirationUtc;
    const Challenges& challenges = ChallengeLists::Of(*saveGame, category);
    const std::size_t entries = std::min(
        {rotation.challengeIds.size(), rotation.isClaimed.size(), rotation.rerollCounters.size()});
    for (std::size_t slot = 0; slot < challenges.size(); ++slot) {
        const auto* row =
            slot < entries ? gameConfig->FindTaskData(rotation.challengeIds[slot]) : nullptr;
        if (!row) {
            Log::Error("The {} rotation has no usable entry for slot {}", EnumName(category), slot);
            continue;
        }
        PlayerChallenge& challenge = *challenges[slot];
        if (challenge.dataId != rotation.challengeIds[slot])
            challenge = *ChallengeMaker(*saveGame).CreatePlayerChallenge(*row);
        challenge.isClaimed = rotation.isClaimed[slot];
        challenge.rerollCounter = rotation.rerollCounters[slot];
    }
    OnRotationApplied(category);
}

void BackendMasteryService::ApplySet(const MasterySetDTO& set) {
    saveGame->masterySet = {.isEndlessSetActive = set.isEndlessSetActive,
                            .regularMasterySetIndex = set.regularMasterySetIndex,
                            .claimedMilestone = set.claimedMilestone,
                            .claimedMilestones = set.claimedMilestones,
                            .playerMasteryLevel = set.playerMasteryLevel,
                            .totalSpentCP = set.totalSpentCP,
                            .vaultPoints = set.vaultValue};
}

}  // namespace vusk
