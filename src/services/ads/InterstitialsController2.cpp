/*
 * Counts play time and collected rewards and weighs them against limits from the title data to
 * decide whether an interstitial is due. RequestInterstitial checks the limits and that no ad is
 * running, then hands over to ShowInterstitial, which resets the counters, mutes the sound and
 * undoes the muting when the ad calls back. Whether an ad is on screen is kept both here and in
 * the save game. After loading, a collection whose guid is still in the save game is taken up
 * again.
 */
#include "services/ads/InterstitialsController2.h"

#include "backend/account/ISessionController.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/profile/PlayerStatsController.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "services/ads/IMobileAds.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

constexpr float SecondsToMinutes = 0.016666668F;

}  // namespace

void InterstitialsController2::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                [this](const std::shared_ptr<SaveGame>& loaded) {
                                                    // The stored flag may stem from a session that ended
                                                    // during an ad, and a save game may also be loaded
                                                    // while one runs. In both cases the value held here
                                                    // is the true one.
                                                    loaded->isInterstitialActive = isAdOnScreen;
                                                });
    // Rewarded ads restart the clock too. Resetting it again afterwards keeps the ad's own length
    // from counting as time without ads. The reward count is left alone.
    for (Event<>* rewardedAd : {&gameController->OnBeforeVideoAd, &gameController->OnAfterVideoAd})
        rewardedAd->Subscribe(this, [this] { timeSinceLastAdSeconds = 0; });
    playerStatsController->OnCollectOpReward.Subscribe(this, [this] {
        if (gameController->IsMainTutorialFinished()) ++opRewardsSinceLastAd;
    });
    sessionController->OnNewSessionForInterstitials.Subscribe(this, [this] {
        Log::Info("Resetting all interstitials counters for new session.");
        timeSinceLastAdSeconds = secondsSinceSessionStart = 0;
        opRewardsSinceLastAd = 0;
    });
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] {
        CommonExtensions::InvokeDelayedByFrames(
            *coroutineRunner, [this] { FinishInterruptedCollection(); }, 2);
    });
}

void InterstitialsController2::Tick() {
    // Time in the main tutorial counts towards neither limit, just as rewards collected there do
    // not.
    if (!gameController->IsMainTutorialFinished()) return;
    timeSinceLastAdSeconds += Time::Delta();
    secondsSinceSessionStart += Time::Delta();
}

InterstitialsController2::Limits InterstitialsController2::ReadLimits() const {
    return {.fallbackMinutes =
                static_cast<float>(titleData->GetDouble("AdsIntervalInMinutesFallback", 10)),
            .opRewards = titleData->GetInt("AdsIntervalToCollectedOpRewards", 5),
            .minutesSinceAd = static_cast<float>(titleData->GetDouble("AdsIntervalInMinutes", 3)),
            .minutesSinceStart =
                static_cast<float>(titleData->GetDouble("AdsIntervalToGameStartInMinutes", 3))};
}

bool InterstitialsController2::CanShowInterstitial() const {
    if (gameController->IsVIP()) return false;
    const Limits limits = ReadLimits();
    const float minutesSinceAd = timeSinceLastAdSeconds * SecondsToMinutes;
    // With the default limits, 10 minutes without an ad are enough by themselves. Sooner than
    // that, it takes 5 rewards, 3 minutes since the last ad and 3 since the session began: 6
    // rewards after 4 minutes will do, 4 rewards after 9 minutes will not.
    return limits.fallbackMinutes <= minutesSinceAd ||
           (opRewardsSinceLastAd >= limits.opRewards && limits.minutesSinceAd <= minutesSinceAd &&
            limits.minutesSinceStart <= secondsSinceSessionStart * SecondsToMinutes);
}

void InterstitialsController2::RequestInterstitial(std::function<void(bool)> onFinished) {
    // The save game is checked here because the next step reads its flag.
    if (!CanShowInterstitial() || !gameController->GetSaveGame())
        return InvokeSafe(onFinished, false);
    if (gameController->GetSaveGame()->isInterstitialActive) {
        Log::Warning("Already showing interstitial ad.");
        return InvokeSafe(onFinished, false);
    }
    ShowInterstitial(std::move(onFinished));
}

// Checks no limits and no running ad; RequestInterstitial does that first.
void InterstitialsController2::ShowInterstitial(std::function<void(bool)> onFinished) {
    Log::Info("Show interstitial");
    // Reset before the ad is asked for, so an attempt that finds no ad also starts the wait anew.
    timeSinceLastAdSeconds = 0;
    opRewardsSinceLastAd = 0;
    audioController->MuteForAd();
    tracking->TrackEvent("ShowInterstitialAd");
    // Must come before the ad is requested: with no ad the callback runs at once, and setting the
    // flag afterwards would leave it on.
    MarkAdOnScreen(true);
    OnBeforeInterstitial();

    mobileAds->ShowInterstitialAd([this, onFinished] {
        MarkAdOnScreen(false);
        audioController->ResumeAfterAd();
        OnAfterInterstitial();
        // The caller goes on last, when the flag is cleared and the sound is back.
        InvokeSafe(onFinished, true);
    });
}

void InterstitialsController2::MarkAdOnScreen(bool value) {
    isAdOnScreen = value;
    // There may be no save game at this moment; the next one loaded takes the value from
    // isAdOnScreen.
    if (const auto& saveGame = gameController->GetSaveGame())
        saveGame->isInterstitialActive = value;
}

void InterstitialsController2::LogCanShowInterstitial() const {
    Log::Info("CanShowInterstitial: {}", CanShowInterstitial());
}

// Fills the counters up to the limits in force now, turning minutes into the seconds they are kept
// in.
void InterstitialsController2::SetCountersToLimits() {
    const Limits limits = ReadLimits();
    timeSinceLastAdSeconds = limits.fallbackMinutes * 60;
    opRewardsSinceLastAd = limits.opRewards;
    secondsSinceSessionStart = limits.minutesSinceStart * 60;
}

void InterstitialsController2::FinishInterruptedCollection() {
    const auto& loaded = gameController->GetSaveGame();
    // No save game, no guid and an empty guid all mean that nothing was cut short.
    const std::string guid = loaded ? loaded->guidAutoCollectOp.value_or("") : "";
    if (guid.empty()) return;
    const SaveGame& saveGame = *loaded;

    const auto operation =
        std::ranges::find(saveGame.operations, guid, [](const auto& saved) { return saved->guid; });
    // The guid can name an operation the save game no longer holds; that is logged and no popup
    // opens.
    if (operation == saveGame.operations.end())
        return Log::Error("Failed to find op associated to auto collect guid {}.", guid);
    SceneOperation* sceneOperation = gameController->FindSceneOperation(operation->get());
    if (!sceneOperation)
        return Log::Error(
            "No SceneOperation associated to player operation for auto collect guid {}.", guid);
    // Collects without asking for another interstitial, so finishing the collection cannot be
    // interrupted by an ad again.
    if (auto* popup = popupHelper->ShowCollectOpReward(*sceneOperation))
        popup->AutoCollectWithoutInterstitial();
}

}  // namespace vusk
