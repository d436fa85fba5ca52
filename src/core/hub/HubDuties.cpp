/*
 * Carries out the hub's occasional jobs, some on request and some by itself. Once the save game
 * and scenes are there, it schedules a name check and listens for finished operations, which may
 * lead to the special offer. The rest is called from outside and mostly finishes in callbacks: an
 * ad's outcome, a page that cannot be opened, or the steps of leaving an account. Save game,
 * player name and main view are read through the hub, and the hub's events tell others when an ad
 * or the legal confirmation is done.
 */
#include "core/hub/HubDuties.h"

#include "backend/account/IPlayerManager.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/store/IShop.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/toolkit/Localization.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/profile/AvatarsConfig.h"
#include "screens/main/MainView.h"
#include "screens/naming/RandomNames.h"
#include "services/ads/IMobileAds.h"
#include "services/rating/RateAppControllerSimple.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/economy/Inventory.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/popups/PopupHelper.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedBySeconds;

constexpr double NameCheckDelaySeconds = 5;
/// Long enough for the reward to have flown to its counter.
constexpr double RatingDelaySeconds = 1.9;
/// The operations of the main tutorial do not count towards the special offer.
constexpr int TutorialOperationCount = 2;

/// The player puts something on the map: a building, a unit, a patrol flag or a place.
bool IsPlacing(MainViewMode mode) {
    using enum MainViewMode;
    // Modes not named here count as free, so a new mode that waits for a tap on the map must be
    // added.
    return mode == SpawnBuilding || mode == VerifySpawnBuildingPosition || mode == SpawnUnit ||
           mode == SetPatrolRoute || mode == ConfirmStartLocation || mode == RequestNewPlayArea;
}

}  // namespace

void HubDuties::OnSaveGameAndAllScenesLoaded() {
    operationsController->OnOperationFinished.Subscribe(this, &HubDuties::CheckSpecialOffer);
    InvokeDelayedBySeconds(
        *coroutineRunner, [this] { CheckPlayerName(); }, NameCheckDelaySeconds);
}

// Picks one random start piece for each layer and writes it into the given save game, without
// saving it.
void HubDuties::SetRandomAvatar(SaveGame& saveGame) const {
    for (const AvatarLayerType layer : EnumValues<AvatarLayerType>()) {
        if (layer == AvatarLayerType::Body) continue;  // It follows the head.

        std::vector<int> startPieces;
        if (const auto* config = gameConfig->avatarsConfig.FindConfig(layer))
            for (const AvatarPiece& piece : config->parts)
                if (piece.isGameStartPiece) startPieces.push_back(piece.GetNumericId());
        // With nothing to choose from there is no valid index to draw, so the layer keeps its
        // present value and the others are still filled.
        if (startPieces.empty()) {
            Log::Error("The avatar layer {} has no start piece.", layer);
            continue;
        }

        const int id = startPieces[Random::Range(0, static_cast<int>(startPieces.size()))];
        saveGame.avatar.Set(layer, id);
        // The body is derived from the chosen head, so that the two match; the loop skips it for
        // that reason.
        if (layer == AvatarLayerType::Head)
            saveGame.avatar.Set(AvatarLayerType::Body, AvatarsConfig::HeadToBodyIndex(id));
    }
}

void HubDuties::CheckPlayerName() {
    const std::string savedName = hub->PlayerName();
    // A blank name on the backend counts as missing only after the main tutorial. Before that, a
    // saved name is enough to end the check.
    const bool isMissingOnBackend =
        Text::IsBlank(playerManager->PlayerDisplayName()) && hub->IsMainTutorialFinished();
    if (!Text::IsBlank(savedName) && !isMissingOnBackend) return;

    // A saved name the backend lacks is sent again as it is; only an empty one is replaced by a
    // random name.
    const std::string name = savedName.empty() ? RandomNames::GetRandomUserName() : savedName;
    Log::Info("PlayerName is null or empty. Setting PlayerName {}.", name);
    playerManager->SetPlayerName(name, [this](bool success) {
        // Stored on the device only after the backend has accepted the name.
        if (success) saveGameManager->Save({}, SaveTarget::LocalOnly);
    });
}

void HubDuties::CheckSpecialOffer() {
    const SaveGame& saveGame = *hub->GetSaveGame();
    const int operationsUntilOffer = gameSettings->GetInt("finishedOpsUntilSpecialOffer", 3);
    // Tests for equality, so the offer belongs to one exact count: with the default of 3 it is the
    // fifth operation, the two of the tutorial included.
    if (saveGame.finishedOpsCount != operationsUntilOffer + TutorialOperationCount) return;

    const std::string starterPackId = gameConfig->StarterPackId();
    // No offer while a tutorial runs, nor to a player who already owns the pack.
    if (tutorialInteractionController->IsAnyTutorialRunning() ||
        saveGame.inventory.HasDurableItem(starterPackId))
        return;

    const auto items = shop->GetStoreItems("ShopBundlesStore");
    const auto starterPack = std::ranges::find(items, starterPackId, &Item::id);
    if (starterPack == items.end()) return;
    coroutineRunner->StartRoutine(OfferOnceTheMapIsFree(*starterPack));
}

// The item is passed by value because the caller's list is gone by the time the map is free.
Routine HubDuties::OfferOnceTheMapIsFree(Item starterPack) {
    // A popup would take the tap that was meant for the map.
    co_await Until{[this] {
        // Fetched anew at each poll, as the view may go away during the wait; no view counts as
        // free.
        const MainView* mainView = hub->GetMainView();
        return !mainView || !IsPlacing(mainView->GetMainViewMode());
    }};
    if (auto* popup = popupHelper->ShowPopupSpecialShopOffer()) popup->Offer(starterPack);
}

// Sound is muted and the before event raised ahead of the ad. When the outcome arrives, sound
// returns first, then the caller learns the result, and the after event closes the sequence.
void HubDuties::ShowVideoAd(RewardedAdTrigger trigger, std::function<void(bool)> callback) {
    audioController->MuteForAd();
    tracking->TrackEvent("ShowRewardedAd", {{"Trigger", EnumName(trigger)}});
    hub->OnBeforeVideoAd();

    mobileAds->ShowRewardedAd([this, trigger, callback](RewardedAdOutcome outcome) {
        // Only a rewarded ad counts as watched; one closed early and one that never played both
        // give the caller false.
        const bool wasWatched = outcome == RewardedAdOutcome::Rewarded;
        // Done for this trigger whatever the outcome, and before the caller's callback runs.
        if (trigger == RewardedAdTrigger::DoubleLoginReward)
            loginBonus2Tools->ResetTimeLastLoginBonus();
        audioController->ResumeAfterAd();
        CommonExtensions::InvokeSafe(callback, wasWatched);
        // A player who closed the ad knows why it paid nothing; one whose ad never ran does not.
        if (outcome == RewardedAdOutcome::NotPlayed) popupHelper->ShowAdNotPlayed();
        if (wasWatched) {
            hub->OnAfterWatchRewardedAd();
            InvokeDelayedBySeconds(
                *coroutineRunner,
                [this] { rateAppController->Trigger(RateAppCondition::AdRewardReceived); },
                RatingDelaySeconds);
        }
        // Raised for every outcome, so listeners can undo here what they did at the before event.
        hub->OnAfterVideoAd();
    });
}

void HubDuties::OpenURL(const std::string& url) const {
    device->OpenUrl(url, Guard(this, [this](const std::string& address) {
                        popupHelper->ShowCannotOpenPage(address);
                    }));
}

// Fills the placeholders of a configurable address. `{0}faq` becomes `faq` in German and `en/faq`
// in any other language, and the player's id goes into both `{2}` and `{3}`.
void HubDuties::OpenURLHelp() const {
    const std::string playerId = playerManager->PlayerMasterId();
    std::string url = gameSettings->GetString("urlNeedHelp", gameConfig->genericFallbackUrl);
    url = Text::Replace(url, "{0}", Localization::CurrentLanguage().code == "de" ? "" : "en/");
    url = Text::Replace(url, "{1}", "Android");
    url = Text::Replace(url, "{2}", playerId);
    OpenURL(Text::Replace(url, "{3}", playerId));
}

void HubDuties::OpenAppStore() const {
    const std::string page = gameConfig->GetAppStoreUrl();
    // Without a configured page the call does nothing.
    if (!page.empty()) OpenURL(page);
}

void HubDuties::ConfirmLegalPolicies() const {
    const auto& saveGame = hub->GetSaveGame();
    if (!saveGame) return Log::Error("saveGame == null. Cannot confirm legal policies.");

    Log::Info("ConfirmLegalPolicies");
    // Set before the event, so its listeners already find the policies confirmed. This method does
    // not itself write the save game.
    saveGame->hasUserConfirmedLegalPolicies = true;
    tracking->TrackEvent("AcceptLegalTerms");
    hub->OnLegalPoliciesConfirmed();
}

void HubDuties::UnlinkPlayerAndQuit() {
    Log::Info("<color=magenta>DeleteSaveAndQuit</color>");
    // Each step starts in the callback of the one before: unlink, delete the local save, quit.
    // Quitting sooner could leave the save on the device.
    playerManager->UnlinkPlayer([this] {
        saveGameManager->DeleteSaveGame(SaveTarget::LocalOnly, [this] { device->Quit(); });
    });
}

}  // namespace vusk
