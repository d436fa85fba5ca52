#include "backend/rewards/BackendRewardsController.h"

#include "backend/account/IPlayerManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/functions/FunctionResults.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/RewardExtensions.h"
#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

using enum BackendRewardType;

/// In seconds of real time.
constexpr double PendingCheckInterval = 15;

struct DailyLoginFunctionResult {
    int nextLoginDayBase0 = 0;
    DateTime firstLoginRewardUtc;

    void MapJson(JsonFields& field) {
        field("nextLoginDayBase0", nextLoginDayBase0);
        field("firstLoginRewardUtc", firstLoginRewardUtc);
    }
};

struct DailyLogin2FunctionResult {
    std::optional<DailyLogin2DTO> dailyLoginState;

    void MapJson(JsonFields& field) { field("dailyLoginState", dailyLoginState); }
};

/// The login calendar and the ticket of a former streak are offered by what the device's file
/// holds.
bool IsOfferedByTheFile(BackendRewardType type) {
    return type == DailyLoginBonus2 || type == DailyLoginCompensation;
}

std::string FunctionNameOf(BackendRewardType type) {
    switch (type) {
    case Achievement: return "VerifyAchievementFunction";
    case DailyLoginBonus: return "VerifyDailyLoginFunction";
    case DailyLoginBonus2: return "VerifyDailyLogin2Function";
    case OpReward:
    case TutorialReward:
    case DailyFreeBundle:
    case IceCreamTruck:
    case SellUnit:
    case SellBuilding:
    case HotspotCompleted:
    case LocationGift:
    case DailyLoginCompensation:
    case CheatMenu: return "VerifyRewardFunction";
    }
    Log::Error("Path not implemented for {}", type);
    return {};
}

/// SHA-1 as upper-case pairs of hexadecimal digits, joined by hyphens.
std::string RewardDigest(const std::string& text) {
    std::vector<std::string> pairs;
    for (const unsigned char byte : Digest::Sha1(text))
        pairs.push_back(fmt::format("{:02X}", byte));
    return Text::Join(pairs, "-");
}

}  // namespace

void BackendRewardsController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

void BackendRewardsController::Start() {
    timeRealLastPendingCheck = Time::Real() - PendingCheckInterval;
}

void BackendRewardsController::Update() {
    if (isCallInFlight || !saveGame || saveGame->pendingRewards.empty()) return;
    if (Time::Real() <= timeRealLastPendingCheck + PendingCheckInterval) return;
    ExecuteRewardFunction(saveGame->pendingRewards.front());
    timeRealLastPendingCheck = Time::Real();
}

// Collecting

void BackendRewardsController::CollectAchievementReward(const AchievementRewardsData& row) {
    const std::string itemId = VuskExtensions::GetItemId(row);
    BackendReward reward{.rewardType = Achievement, .itemId = itemId, .trackingId = itemId};
    if (row.rewardtype == RewardType::Currency)
        reward.currencyReward[ParseEnum<CurrencyType>(row.id).value_or(CurrencyType::Coins)] =
            row.value;
    else if (row.rewardtype == RewardType::AvatarItem) reward.avatarItem = row.id;
    else Log::Error("Not implemented for type {}", row.rewardtype);
    SaveAndExecute(std::move(reward));
}

void BackendRewardsController::CollectDailyBonus2(const LoginBonus2Data& row, bool isDoubled) {
    trackingController->TrackDailyLoginBonus(row.day, isDoubled);
    // The item id names the day, which the backend pays once, so a repeat needs an id of its own.
    SaveAndExecute({.rewardType = DailyLoginBonus2,
                    .itemId = VuskExtensions::GetItemId(row),
                    .currencyReward = LoginBonus2Tools::GetLoginBonus(row, isDoubled),
                    .isRewarded = isDoubled,
                    .trackingId = "dailyLoginBonus",
                    .requestId = Random::NewGuid()});
}

void BackendRewardsController::CollectDailyLoginCompensation(CurrencyType currency) {
    Collect(DailyLoginCompensation, "loginCompensation_" + EnumName(currency), "loginCompensation",
            {{currency, 1}});
}

void BackendRewardsController::CollectOpReward(const CurrencyAmounts& amounts) {
    if (const std::int64_t coins = amounts.ValueOr(CurrencyType::Coins); coins > 0)
        OnCollectOpCoins(coins);
    Collect(OpReward, "op_" + Random::NewGuid(), "op", amounts);
}

void BackendRewardsController::CollectHotspotReward(const CurrencyAmounts& amounts) {
    Collect(HotspotCompleted, "hotspot_" + Random::NewGuid(), "hotspotCompleted", amounts);
}

void BackendRewardsController::CollectTutorialReward(const CurrencyAmounts& amounts) {
    Collect(TutorialReward, "tutorial_" + Random::NewGuid(), "tutorialReward", amounts);
}

void BackendRewardsController::CollectFromCheatMenu(const CurrencyAmounts& /*amounts*/) {
    Log::Info("Cheater");
}

void BackendRewardsController::CollectDailyFreeBundle() {
    Collect(DailyFreeBundle, "dailyfreebundle001_" + Random::NewGuid(), "dailyfreebundle001",
            {{CurrencyType::EMeralds, gameConfig->DailyFreeBundleEMeralds()}});
}

void BackendRewardsController::CollectIceCreamReward(const CurrencyAmounts& amounts) {
    Collect(IceCreamTruck, "ict_" + Random::NewGuid(), "iceCreamTruck", amounts);
}

// Each sale has an id of its own, so that the backend pays a claim sent again once. It still pays
// every claim of the shared ids "unit_sale" and "building_sale" that an older game stored.
void BackendRewardsController::CollectUnitSale(const CurrencyAmounts& amounts) {
    Collect(SellUnit, "unit_sale_" + Random::NewGuid(), "unitSale", amounts);
}

void BackendRewardsController::CollectBuildingSale(const CurrencyAmounts& amounts) {
    Collect(SellBuilding, "building_sale_" + Random::NewGuid(), "buildingSale", amounts);
}

void BackendRewardsController::CollectLocationGiftReward(const CurrencyAmounts& amounts) {
    Collect(LocationGift, "gift_" + Random::NewGuid(), "locationGift", amounts);
}

void BackendRewardsController::Collect(BackendRewardType type, std::string itemId,
                                       std::string trackingId, CurrencyAmounts amounts) {
    SaveAndExecute({.rewardType = type,
                    .itemId = std::move(itemId),
                    .currencyReward = std::move(amounts),
                    .trackingId = std::move(trackingId)});
}

// Verifying

void BackendRewardsController::SaveAndExecute(BackendReward reward) {
    const auto pending = std::make_shared<BackendReward>(std::move(reward));
    saveGame->AddPendingReward(pending);
    if (IsOfferedByTheFile(pending->rewardType)) unsavedClaims.push_back(pending);
    if (!pending->requestId.empty()) unsentIds.insert(pending->requestId);
    OnRewardCollected(*pending);
    ExecuteRewardFunction(pending);
}

void BackendRewardsController::ExecuteRewardFunction(const std::shared_ptr<BackendReward>& reward) {
    if (isCallInFlight) return Log::Error("Another reward is currently being verified.");
    // Without a login the digests would be wrong, and a refused reward is gone for good. Another
    // player's login would be paid what this copy's player earned; the copy gives way to theirs.
    if (!playerManager->IsLoggedIn() || !saveGame->IsPlayedBy(playerManager->PlayerMasterId()))
        return;
    // It waits, saved, while a spend that an older game sent without an id waits for the
    // backend's balance to tell whether it was taken; the retry sends it after.
    for (const auto& [currency, amount] : reward->currencyReward)
        if (amount > 0 && virtualCurrencies->IsSpendUnchecked(currency)) return;
    // Were the game to end after the backend paid a day of the calendar, or the ticket, and before
    // a save, the file would offer it again. While the game cannot save, the claim waits for the
    // retry.
    if (!IsInTheFile(reward)) return;

    isCallInFlight = true;
    const std::string functionName = FunctionNameOf(reward->rewardType);
    // One that an earlier run kept may have gone before, too.
    const bool isRepeat = !reward->requestId.empty() && !unsentIds.erase(reward->requestId);
    OnPayoutSent(*reward);
    AzureFunctionsHelper::ExecuteFunction<VerifyFunctionResult>(
        this, functionName, BuildParameters(*reward),
        [this, reward, functionName, isRepeat](const VerifyFunctionResult& result,
                                               const std::string& text) {
            isCallInFlight = false;
            OnPayoutAnswered(*reward);
            std::erase(saveGame->pendingRewards, reward);
            Log::Info("Finished ExecuteRewardFunction: {}. result.success: {}", functionName,
                      result.success);
            OnAnswer(*reward, result, text, isRepeat);
            OnRewardAnswered(*reward, result.success);
        },
        [this, reward, functionName] {
            Log::Error("Failed to execute azure function: {}", functionName);
            isCallInFlight = false;
            OnPayoutAnswered(*reward);
        },
        reward->requestId);
}

bool BackendRewardsController::IsInTheFile(const std::shared_ptr<BackendReward>& reward) {
    if (std::ranges::find(unsavedClaims, reward) == unsavedClaims.end()) return true;
    // The device's save answers at once.
    const auto isKept = std::make_shared<bool>(false);
    gameController->Save([isKept](bool isSaved) { *isKept = isSaved; }, SaveTarget::LocalOnly);
    if (*isKept) std::erase(unsavedClaims, reward);
    return *isKept;
}

// While a payout travels, a balance of its currency cannot tell whether it holds the payout.
void BackendRewardsController::OnPayoutSent(const BackendReward& reward) {
    for (const auto& [currency, amount] : reward.currencyReward)
        if (amount > 0) virtualCurrencies->OnGrantSent(currency);
}

void BackendRewardsController::OnPayoutAnswered(const BackendReward& reward) {
    for (const auto& [currency, amount] : reward.currencyReward)
        if (amount > 0) virtualCurrencies->OnGrantAnswered(currency);
}

Json BackendRewardsController::BuildParameters(const BackendReward& reward) const {
    Json parameters = Json::object();
    if (!reward.itemId.empty()) parameters["ItemId"] = reward.itemId;
    parameters["IsRewarded"] = reward.isRewarded;
    for (const auto& [currency, amount] : reward.currencyReward) {
        if (amount <= 0) continue;
        const std::string code = VUSKCurrencies::GetString(currency);
        parameters[code] = amount;
        parameters[code + "_Hash"] =
            RewardDigest(playerManager->PlayerMasterId() + gameConfig->VerifySecret() + code +
                         std::to_string(amount));
    }
    return parameters;
}

void BackendRewardsController::OnAnswer(const BackendReward& reward,
                                        const VerifyFunctionResult& result, const std::string& text,
                                        bool isRepeat) {
    if (reward.rewardType == DailyLoginBonus) saveGame->lastLoginRewardUtc = VuskDateTime::UtcNow();
    if (!result.success) {
        Log::Error("ExecuteRewardFunction was not successful. Error: {}", result.error);
        // A claim of the calendar that the backend would have paid as another day is refused with
        // the calendar as the backend holds it, which the game offers again.
        if (reward.rewardType != DailyLoginBonus2) return;
        ApplyLoginBonusState(reward.rewardType, text);
        return gameController->Save({}, SaveTarget::LocalOnly);
    }

    trackingController->TrackResourceChange(
        Costs::FromDictionary(reward.currencyReward), EnumName(reward.rewardType),
        reward.trackingId.empty() ? reward.itemId : reward.trackingId, ResourceChange::Positive);
    ApplyLoginBonusState(reward.rewardType, text);
    if (isRepeat) {
        // The backend answers a repeat as it answered the first, with the inventory of then, which
        // may be older than other changes: it is read again.
        inventoryManager->LoadInventory(saveGame);
        for (const auto& [currency, amount] : reward.currencyReward)
            if (amount > 0) virtualCurrencies->ReadBalanceLater(currency);
    } else {
        saveGame->inventory.LoadFromResult(result.inventory);
    }
    saveGame->CheckAvatarItemsHints();
    gameController->Save({}, SaveTarget::LocalOnly);
}

void BackendRewardsController::ApplyLoginBonusState(BackendRewardType type,
                                                    const std::string& text) {
    if (type == DailyLoginBonus2) {
        DailyLogin2FunctionResult answer;
        if (FromJsonText(text, answer) && answer.dailyLoginState)
            saveGame->dailyLogin2DTO = *answer.dailyLoginState;
        else Log::Error("Invalid response for DailyLoginBonus2");
    } else if (DailyLoginFunctionResult answer;
               type == DailyLoginBonus && FromJsonText(text, answer)) {
        saveGame->nextLoginDayBase0 = answer.nextLoginDayBase0;
        saveGame->loginBonusStartTime = answer.firstLoginRewardUtc;
    }
}

}  // namespace vusk
