/*
 * Derives the segment afresh at each call from the play session, the purchases and a count of
 * rewarded ads that starts over on every resume.
 */
#include "services/ads/PlayerSegmentation.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"

namespace vusk {
namespace {

constexpr double PremiumDaysAfterPurchase = 30;
constexpr int MostAdsOfABeginner = 2;

}  // namespace

void PlayerSegmentation::Initialize() {
    gameController->RegisterSaveGameAndAllScenesLoaded(
        this, [this] { Log::Info("Player Segment: {}", Get()); });
    gameController->OnAfterWatchRewardedAd.Subscribe(this, [this] { ++rewardedAdsCounter; });
    gameController->OnAppResume.Subscribe(this, [this] { rewardedAdsCounter = 0; });
}

Segment PlayerSegmentation::Get() const {
    // Checked first, so even a VIP is a Beginner until the tutorials are finished.
    if (!gameController->IsPlaySessionValid() || !gameController->AreAllTutorialsFinished())
        return Segment::Beginner;
    const DateTime lastPurchase = gameController->GetSaveGame()->inventory.mostRecentRMPurchase;
    if (gameController->IsVIP() ||
        lastPurchase > VuskDateTime::UtcNow().AddDays(-PremiumDaysAfterPurchase))
        return Segment::Premium;
    // Two ads since the last resume still give Beginner, the third gives Advanced.
    return rewardedAdsCounter > MostAdsOfABeginner ? Segment::Advanced : Segment::Beginner;
}

}  // namespace vusk
