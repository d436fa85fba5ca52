#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {
namespace api {
struct UserInventory;
}

class BackendVirtualCurrencies;
class GameConfig;
class GameController;
class IPlayerManager;
class ISaveGameManager;
class PlayFabInventoryManager;
class SaveGame;
class TrackingController;
struct VerifyFunctionResult;

/// Has rewards verified by the backend's cloud functions, one at a time. One that cannot be sent
/// now, or whose call fails, stays pending and is sent again. A claim of the login calendar, or of
/// the ticket that makes up for a former streak, goes only once the device's file holds it, since
/// what the file holds is what the game offers.
class BackendRewardsController final : public IRewardsController, public Behaviour {
public:
    void Initialize();

    void CollectAchievementReward(const AchievementRewardsData& row) override;
    void CollectDailyBonus2(const LoginBonus2Data& row, bool isDoubled) override;
    void CollectDailyLoginCompensation(CurrencyType currency) override;
    void CollectOpReward(const CurrencyAmounts& amounts) override;
    void CollectHotspotReward(const CurrencyAmounts& amounts) override;
    void CollectTutorialReward(const CurrencyAmounts& amounts) override;
    void CollectFromCheatMenu(const CurrencyAmounts& amounts) override;
    void CollectDailyFreeBundle() override;
    void CollectIceCreamReward(const CurrencyAmounts& amounts) override;
    void CollectUnitSale(const CurrencyAmounts& amounts) override;
    void CollectBuildingSale(const CurrencyAmounts& amounts) override;
    void CollectLocationGiftReward(const CurrencyAmounts& amounts) override;

private:
    void Start() override;
    void Update() override;

    void Collect(BackendRewardType type, std::string itemId, std::string trackingId,
                 CurrencyAmounts amounts);
    void SaveAndExecute(BackendReward reward);
    void ExecuteRewardFunction(const std::shared_ptr<BackendReward>& reward);
    /// Whether the device's file holds the reward, saving it there when it may not yet.
    bool IsInTheFile(const std::shared_ptr<BackendReward>& reward);
    Json BuildParameters(const BackendReward& reward) const;
    void OnAnswer(const BackendReward& reward, const VerifyFunctionResult& result,
                  const std::string& text, bool isRepeat);
    void ApplyLoginBonusState(BackendRewardType type, const std::string& text);
    /// The reward's payout is on its way, or has been answered or has failed.
    void OnPayoutSent(const BackendReward& reward);
    void OnPayoutAnswered(const BackendReward& reward);

    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<PlayFabInventoryManager> inventoryManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<TrackingController> trackingController;

    std::shared_ptr<SaveGame> saveGame;
    double timeRealLastPendingCheck = 0;
    bool isCallInFlight = false;
    /// The claims of the login calendar and of the ticket collected in this run that no save has
    /// kept yet.
    std::vector<std::shared_ptr<BackendReward>> unsavedClaims;
    /// The ids of the rewards collected in this run that have not gone yet: any other has, maybe.
    std::set<std::string> unsentIds;
};

}  // namespace vusk
