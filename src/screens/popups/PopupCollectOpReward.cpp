/*
 * Presents the pay of one finished operation and hands it out, either after a click or by itself.
 * A click marks the operation in the save game, waits for a possible ad and then collects, while
 * the automatic path waits until the popup is visible. Both end in CollectReward, which removes
 * the mark, hides the popup and pays through the scene operation. That object may vanish during
 * the waits, so the handle is tested again before paying.
 */
#include "screens/popups/PopupCollectOpReward.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "services/ads/InterstitialsController2.h"
#include "state/SaveGame.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"

namespace vusk {

namespace {

constexpr double SecondsAfterAd = 0.2;
constexpr double AutoCollectSeconds = 1.2;

}  // namespace

void PopupCollectOpReward::Awake() {
    buttonCollect->AddOnClickListener(this, &PopupCollectOpReward::OnButtonCollect);
}

void PopupCollectOpReward::OnEnable() {
    // The popup is reused, and the previous collection left the button disabled.
    buttonCollect->SetButtonInteractable(true);
}

void PopupCollectOpReward::OnHideFinished() {
    VuskPopup::OnHideFinished();
    // Released only at the end of hiding, because CollectReward still uses it after calling Hide.
    sceneOperation = nullptr;
}

void PopupCollectOpReward::SetSceneOperation(SceneOperation* value) {
    sceneOperation = value;
    if (!sceneOperation) return;
    UpdateUI();
    UpdateUIRewards();
}

void PopupCollectOpReward::UpdateUI() {
    const PlayerOperation& op = *sceneOperation->playerOperation;
    OperationsController::SetLocalizedTitle(&op, *textOpDescription);
    const OperationsData* data = op.GetData();
    // An operation without data gets the Fire picture.
    imageOpType->SetSprite(gameConfig->operationSprites.FindSprite(data ? data->operationcategory
                                                                        : OperationCategory::Fire));
}

void PopupCollectOpReward::UpdateUIRewards() {
    using enum CurrencyType;
    const CurrencyAmounts total = GetTotalRewards();
    const std::int64_t bonusCoins = GetPrioBonusCoins();
    moneyRewardDisplay->SetAllRewards(total);
    // The coins are split in two: of 500 in total with a bonus of 100, this shows 400 and the
    // bonus list 100. The lower bound keeps a bonus larger than the total from giving a negative
    // figure.
    displayReward->SetAllRewards(
        {{Coins, std::max<std::int64_t>(0, total.ValueOr(Coins) - bonusCoins)}});

    // Starting from the total keeps every other currency in the bonus list, and only the coin
    // entry is replaced by the bonus share.
    CurrencyAmounts bonusReward = total;
    bonusReward[Coins] = bonusCoins;
    // Entries of zero do not count, so a list without a positive amount is hidden altogether.
    const bool hasBonus =
        std::ranges::any_of(bonusReward, [](const auto& entry) { return entry.second > 0; });
    goBonusList->setVisible(hasBonus);
    if (hasBonus) displayBonus->SetAllRewards(std::move(bonusReward));
}

CurrencyAmounts PopupCollectOpReward::GetTotalRewards() const {
    CurrencyAmounts total = sceneOperation->GetTotalRewards();
    // A beginner knows only coins so far, but is paid the rest all the same.
    if (gameController->IsMainTutorialFinished()) return total;
    return {{CurrencyType::Coins, total.ValueOr(CurrencyType::Coins)}};
}

std::int64_t PopupCollectOpReward::GetPrioBonusCoins() const {
    const auto& bonus = sceneOperation->playerOperation->prioBonus;
    // Only a bonus in coins is split off from the coins. One in another currency counts as zero
    // here.
    return bonus && bonus->currency == CurrencyType::Coins ? bonus->amount : 0;
}

void PopupCollectOpReward::OnButtonCollect() {
    Log::Info("OnButtonCollect");
    // Comes first, so that a second click during the ad cannot start a second collection.
    buttonCollect->SetButtonInteractable(false);
    if (!sceneOperation) {
        Log::Error("SceneOperation is null");
        return Hide();
    }
    // Set before the ad, so that the mark already exists if the game ends while the ad is on. It
    // needs the operation, hence the null check above.
    SetAutoCollectFlag(true);
    StartRoutine(CollectAfterInterstitial());
}

Routine PopupCollectOpReward::CollectAfterInterstitial() {
    // Turns the callback into something to wait for. Its result says whether an ad was shown, and
    // only then does the short pause follow.
    const Pending<bool> interstitial;
    interstitialsController->RequestInterstitial(interstitial.Callback());
    const bool wasShown = co_await interstitial;
    co_await Seconds{wasShown ? SecondsAfterAd : 0};
    CollectReward();
}

void PopupCollectOpReward::AutoCollectWithoutInterstitial() {
    StartRoutine(CollectOnceVisible());
}

Routine PopupCollectOpReward::CollectOnceVisible() {
    // Waits at least one frame, even if the popup is visible already, and then for as long as it
    // is not.
    do co_await Frames{1};
    while (!IsVisible());
    buttonCollect->SetButtonInteractable(false);
    co_await Seconds{AutoCollectSeconds};
    CollectReward();
}

void PopupCollectOpReward::CollectReward() {
    SetAutoCollectFlag(false);
    Hide();
    if (sceneOperation) sceneOperation->CollectReward();
}

void PopupCollectOpReward::SetAutoCollectFlag(bool value) {
    // With false the operation is not read at all, so the mark can be cleared even after the
    // operation has gone.
    if (const auto& saveGame = gameController->GetSaveGame())
        saveGame->guidAutoCollectOp = value ? sceneOperation->playerOperation->guid : "";
}

}  // namespace vusk

#include "moc_PopupCollectOpReward.cpp"
