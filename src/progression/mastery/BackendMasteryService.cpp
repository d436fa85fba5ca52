#include "progression/mastery/BackendMasteryService.h"

#include "backend/account/IPlayerManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/functions/SentRequests.h"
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
constexpr const char* RotationFunction = "CreateChallengeRotationFunction";
constexpr const char* SwapFunction = "ChangeChallengeFunction";
constexpr const char* ClaimFunction = "ClaimChallengeFunction";
constexpr const char* VaultFunction = "ClaimChallengeVaultFunction";
constexpr const char* MilestoneFunction = "ClaimMilestoneFunction";
/// Takes over the backend's rotation; it changes nothing there.
constexpr const char* ReloadKind = "ReloadChallengeRotation";
/// Takes over the backend's mastery set; it changes nothing there.
constexpr const char* SetReloadKind = "ReloadMasterySet";

/// Calls a function and logs how it went. A call that failed is answered as an empty refusal.
template <class Record>
void Execute(const Owner* owner, const std::string& name, Json parameters,
             std::function<void(const Record&)> onAnswer, std::string failureMessage = {}) {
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
        [failureMessage, onAnswer] {
            Log::Error("{}", failureMessage);
            onAnswer({});
        });
}

/// Tells whoever waits for a request that the backend refused; `unheard` runs when nobody in this
/// run does, as after a restart.
void TellRefused(SentRequests& line, const std::string& requestId,
                 const std::function<void()>& unheard) {
    if (auto waiter = line.TakeWaiter(requestId)) return waiter(false);
    CommonExtensions::InvokeSafe(unheard);
}

/// What a kept request does that brought no result. One that got no answer may have been carried
/// out, or not, so it goes again with its id. One that the backend refused changed nothing and is
/// answered: whoever waits for it is told that it failed, and the line goes on.
AzureFunctionsHelper::Failed Unanswered(const SentRequest& sent, SentRequests& line,
                                        std::function<void()> settle,
                                        std::function<void(bool)> settled,
                                        std::function<void()> unheard = {}) {
    return [kind = sent.kind, requestId = sent.requestId, &line, settle = std::move(settle),
            settled = std::move(settled), unheard = std::move(unheard)](bool isRefused) {
        if (settle) settle();
        if (!isRefused) {
            Log::Error("Error executing {}. Function call failed; it goes again.", kind);
            return settled(false);
        }
        Log::Error("Error executing {}. The backend refused the call.", kind);
        TellRefused(line, requestId, unheard);
        settled(true);
    };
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
    for (const char* kind : {SwapFunction, ClaimFunction})
        sentRequests->Handle(kind, [this](const SentRequest& sent, bool isRepeat, auto settled) {
            SendRotationChange(sent, isRepeat, settled);
        });
    for (const char* kind : {VaultFunction, MilestoneFunction})
        sentRequests->Handle(kind, [this](const SentRequest& sent, bool isRepeat, auto settled) {
            SendSetChange(sent, isRepeat, settled);
        });
    sentRequests->Handle(ReloadKind, [this](const SentRequest& sent, bool, auto settled) {
        SendReload(sent, settled);
    });
    sentRequests->Handle(SetReloadKind, [this](const SentRequest& sent, bool, auto settled) {
        SendSetReload(sent, settled);
    });
    sentRequests->Handle(RotationFunction, [this](const SentRequest& sent, bool, auto settled) {
        SendNewRotation(sent, settled);
    });
}

MasteryCategory BackendMasteryService::CategoryOf(const SentRequest& sent) {
    return ReadMember<bool>(sent.parameters, "isDaily").value_or(true) ? MasteryCategory::Daily
                                                                       : MasteryCategory::Weekly;
}

void BackendMasteryService::ExecuteNewRotation(MasteryCategory category,
                                               const std::vector<std::string>& challengeIds,
                                               const std::vector<bool>& isOldCompleted,
                                               double hoursLocalToUtc, Outcome callback) {
    Log::Info("ExecuteNewRotation");
    std::vector<std::string> flags;
    for (const bool isCompleted : isOldCompleted)
        flags.emplace_back(isCompleted ? "True" : "False");
    // Kept with its id: the backend moves the old challenges' points to the vault, so one whose
    // answer was lost, and that goes again after a restart, must be answered as the first was.
    sentRequests->Add(RotationFunction,
                      {{"isDaily", IsDaily(category)},
                       {"challengeIds", Text::Join(challengeIds, ";")},
                       {"hoursLocalToUtc", hoursLocalToUtc},
                       {"isCompleted", Text::Join(flags, ";")}},
                      std::move(callback));
}

void BackendMasteryService::SendNewRotation(const SentRequest& sent,
                                            const std::function<void(bool)>& settled) {
    const MasteryCategory category = CategoryOf(sent);
    AzureFunctionsHelper::ExecuteFunctionOnce<CreateChallengeRotationResult>(
        this, sent.kind, sent.parameters, sent.requestId,
        [this, sent, settled, category](const auto& result) {
            if (result.success && sentRequests->MayBeAnsweredElsewhere(sent.requestId)) {
                // Answered as it first was, which another device's changes may have overtaken.
                Log::Info("Success executing {}, answered before", sent.kind);
                ReloadRotation(category, {});
                ReloadSet();
            } else if (result.success) {
                Log::Info("Success executing {}", sent.kind);
                ApplyRotation(category, result.challenges);
                ApplySet(result.set);
            } else {
                Log::Error("Error executing {}. result.success == false. error: {}", sent.kind,
                           result.error);
                OnRotationRefused(category, result.challenges);
            }
            InvokeSafe(sentRequests->TakeWaiter(sent.requestId), result.success);
            settled(true);
        },
        [this, sent, settled, category](bool isRefused) {
            Log::Error("Error executing {}. Function call failed.", sent.kind);
            // Until the backend answers, the challenges drawn here count; this run makes no other
            // rotation meanwhile, and the request goes again with its id.
            ChallengeLists::ResetTimeOf(*saveGame, category) =
                Time::DeviceUtc().AddMinutes(RetryMinutes);
            InvokeSafe(sentRequests->TakeWaiter(sent.requestId), false);
            settled(isRefused);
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
    sentRequests->Add(SwapFunction,
                      {{"isDaily", IsDaily(category)},
                       {"oldChallengeId", oldChallengeId},
                       {"newChallengeId", newChallengeId}},
                      std::move(callback));
}

void BackendMasteryService::SendRotationChange(const SentRequest& sent, bool isRepeat,
                                               const std::function<void(bool)>& settled) {
    const MasteryCategory category = CategoryOf(sent);
    // A swap's price is taken on the backend, and a claim pays challenge points there.
    const bool isSwap = sent.kind == SwapFunction;
    const CurrencyType currency = isSwap ? CurrencyType::EMeralds : CurrencyType::CP;
    const auto settle = [this, isSwap, currency] {
        if (isSwap) virtualCurrencies->OnWithdrawalAnswered(currency);
        else virtualCurrencies->OnGrantAnswered(currency);
    };
    if (isSwap) virtualCurrencies->OnWithdrawalSent(currency);
    else virtualCurrencies->OnGrantSent(currency);
    // Whoever waits for a refused swap puts the old challenge back; with nobody waiting, as after
    // a restart, the device takes up the backend's rotation, which the swap left as it was.
    const auto takeUpBackends = [this, isSwap, category] {
        if (isSwap) ReloadRotation(category, {});
    };
    AzureFunctionsHelper::ExecuteFunctionOnce<CreateChallengeRotationResult>(
        this, sent.kind, sent.parameters, sent.requestId,
        [this, sent, isRepeat, settled, settle, category, currency,
         takeUpBackends](const auto& result) {
            settle();
            if (result.success) {
                Log::Info("Success executing {}", sent.kind);
                // The changes go one at a time, so the answer holds the backend's rotation after
                // every one of them, also when it answers a repeat of this run's. A repeat is
                // answered as it was the first time, and another device that played a copy which
                // kept it may have answered it and changed the rotation since: the backend's is
                // taken up then. The balance of a repeat's answer may be older than other changes.
                if (sentRequests->MayBeAnsweredElsewhere(sent.requestId))
                    ReloadRotation(category, {});
                else ApplyRotation(category, result.challenges);
                if (isRepeat) virtualCurrencies->ReadBalanceLater(currency);
                else
                    saveGame->inventory.LoadVCFromResult(result.inventory,
                                                         VUSKCurrencies::GetString(currency));
                InvokeSafe(sentRequests->TakeWaiter(sent.requestId), true);
            } else {
                Log::Error("Error executing {}. result.success == false. error: {}", sent.kind,
                           result.error);
                TellRefused(*sentRequests, sent.requestId, takeUpBackends);
            }
            settled(true);
        },
        Unanswered(sent, *sentRequests, settle, settled, takeUpBackends));
}

bool BackendMasteryService::IsRotationChangeWaiting() const {
    return sentRequests->IsWaiting({RotationFunction, SwapFunction, ClaimFunction, ReloadKind});
}

void BackendMasteryService::ReloadRotation(MasteryCategory category, Outcome callback) {
    // It waits for the swaps and claims before it, whose answers it would otherwise undo.
    sentRequests->Add(ReloadKind, {{"isDaily", IsDaily(category)}}, std::move(callback));
}

void BackendMasteryService::SendReload(const SentRequest& sent,
                                       const std::function<void(bool)>& settled) {
    const MasteryCategory category = CategoryOf(sent);
    // Asked without ids, the backend refuses to make a rotation and answers with the one it holds,
    // also one that has run out: that one, not the device's, is what the next rotation replaces.
    // It changes nothing there, so it goes without an id.
    AzureFunctionsHelper::ExecuteFunctionOnce<CreateChallengeRotationResult>(
        this, RotationFunction,
        {{"isDaily", IsDaily(category)}, {"challengeIds", ""}, {"hoursLocalToUtc", 0}}, {},
        [this, category, sent, settled](const CreateChallengeRotationResult& result) {
            if (!result.challenges.challengeIds.empty()) ApplyRotation(category, result.challenges);
            InvokeSafe(sentRequests->TakeWaiter(sent.requestId), true);
            settled(true);
        },
        Unanswered(sent, *sentRequests, {}, settled));
}

void BackendMasteryService::ExecuteClaimReward(const ChallengeRef& playerChallenge,
                                               Outcome callback) {
    Log::Info("ExecuteClaimReward");
    const MasteryCategory category = ChallengeLists::CategoryOf(*saveGame, playerChallenge);
    sentRequests->Add(ClaimFunction,
                      {{"isDaily", IsDaily(category)}, {"challengeId", playerChallenge->dataId}},
                      std::move(callback));
}

void BackendMasteryService::ExecuteClaimChallengeVault(Done callback) {
    sentRequests->Add(VaultFunction, Json::object(), [callback](bool) { InvokeSafe(callback); });
}

void BackendMasteryService::ExecuteClaimMilestone(int milestoneIndex, Outcome callback) {
    // What the set has cost so far tells the backend which set the claim is for: a claim of a set's
    // last milestone that an older game sends again must not claim the same one of the next set.
    sentRequests->Add(
        MilestoneFunction,
        {{"milestoneIndex", milestoneIndex}, {"totalSpentCP", saveGame->masterySet.totalSpentCP}},
        std::move(callback));
}

void BackendMasteryService::SendSetChange(const SentRequest& sent, bool isRepeat,
                                          const std::function<void(bool)>& settled) {
    const bool isVault = sent.kind == VaultFunction;
    const int milestoneIndex = ReadMember<int>(sent.parameters, "milestoneIndex").value_or(-1);
    // The vault pays challenge points on the backend; a milestone pays its currencies there, and
    // the set's last claim takes the set's price in challenge points.
    const std::vector<CurrencyType> payouts =
        isVault ? std::vector{CurrencyType::CP} : PayoutsOf(saveGame->masterySet, milestoneIndex);
    for (const CurrencyType currency : payouts) virtualCurrencies->OnGrantSent(currency);
    if (!isVault) virtualCurrencies->OnWithdrawalSent(CurrencyType::CP);
    const auto settle = [this, payouts, isVault] {
        for (const CurrencyType currency : payouts) virtualCurrencies->OnGrantAnswered(currency);
        if (!isVault) virtualCurrencies->OnWithdrawalAnswered(CurrencyType::CP);
    };
    AzureFunctionsHelper::ExecuteFunctionOnce<MasterySetResult>(
        this, sent.kind, sent.parameters, sent.requestId,
        [this, sent, isRepeat, isVault, milestoneIndex, payouts, settled,
         settle](const auto& result) {
            settle();
            if (!result.success) {
                Log::Error("Error executing {}. result.success == false. error: {}", sent.kind,
                           result.error);
            } else if (isVault) {
                // Answered as it first was, which another device's changes may have overtaken.
                if (sentRequests->MayBeAnsweredElsewhere(sent.requestId)) ReloadSet();
                else ApplySet(result.set);
                if (!isRepeat)
                    saveGame->inventory.LoadVCFromResult(result.inventory, VUSKCurrencies::CP);
            } else {
                ApplyMilestone(result, milestoneIndex, !isRepeat,
                               sentRequests->MayBeAnsweredElsewhere(sent.requestId));
            }
            // The balances of a repeat's answer may be older than other changes of them.
            if (result.success && isRepeat) {
                ReloadInventory();
                for (const CurrencyType currency : payouts)
                    virtualCurrencies->ReadBalanceLater(currency);
                virtualCurrencies->ReadBalanceLater(CurrencyType::CP);
            }
            InvokeSafe(sentRequests->TakeWaiter(sent.requestId), result.success);
            settled(true);
        },
        Unanswered(sent, *sentRequests, settle, settled));
}

void BackendMasteryService::ReloadInventory() {
    if (saveGame) inventoryManager->LoadInventory(saveGame);
}

void BackendMasteryService::ReloadSet() {
    // In turn with the claims, whose answers it would otherwise undo or be undone by.
    sentRequests->Add(SetReloadKind, Json::object(), {});
}

void BackendMasteryService::SendSetReload(const SentRequest& sent,
                                          const std::function<void(bool)>& settled) {
    playerManager->LoadPlayerReadOnlyData(
        Guard(this, [this, sent, settled](const IPlayerManager::ReadOnlyData& data) {
            ApplyStoredSet(data);
            InvokeSafe(sentRequests->TakeWaiter(sent.requestId), true);
            settled(true);
        }));
}

void BackendMasteryService::ApplyMilestone(const MasterySetResult& result, int milestoneIndex,
                                           bool withInventory, bool mayBeOvertaken) {
    // The answer to a set's last claim holds the next set already, unless another device's
    // changes may have overtaken it.
    const PlayerMasterySet claimedFrom = saveGame->masterySet;
    if (mayBeOvertaken) ReloadSet();
    else ApplySet(result.set);
    if (withInventory) saveGame->inventory.LoadFromResult(result.inventory);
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
            ApplyStoredSet(data);
            InvokeSafe(callback);
        }));
}

void BackendMasteryService::ApplyStoredSet(const IPlayerManager::ReadOnlyData& data) {
    const auto stored = data.find(MasterySetDTO::DataKey);
    if (stored == data.end()) return;
    MasterySetDTO set;
    if (const auto read = FromJsonText(stored->second, set)) ApplySet(set);
    else Log::Error("Error parsing json. error: {}", read.Error());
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
