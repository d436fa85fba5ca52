/*
 * A trigger starts a routine that waits until no popup is visible, checks that the player
 * qualifies, stamps the save game and starts a second routine for the review flow. That one runs
 * in two steps, request and then launch, and a failure in either ends in a logged error. The
 * checks come after the wait, so they judge the state at the moment of asking.
 */
#include "services/rating/RateAppControllerSimple.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "platform/base/Log.h"
#include "platform/device/review/InAppReview.h"
#include "platform/engine/Time.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

constexpr std::size_t MinDepotCount = 3;
constexpr double CooldownHours = 7;

}  // namespace

void RateAppControllerSimple::Trigger(RateAppCondition condition) {
    coroutineRunner->StartRoutine(AskWhenQuiet(condition));
}

bool RateAppControllerSimple::HasEnoughDepots() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame && saveGame->buildings.size() >= MinDepotCount;
}

bool RateAppControllerSimple::IsEnoughTimeSinceLastRate() const {
    const auto& saveGame = gameController->GetSaveGame();
    // Exactly seven hours are enough: after a stamp at 08:00, 14:59 fails and 15:00 passes.
    return saveGame &&
           (Time::DeviceUtc() - saveGame->timeLastRateApp).TotalHours() >= CooldownHours;
}

Routine RateAppControllerSimple::AskWhenQuiet(RateAppCondition condition) {
    co_await Frames{1};
    co_await Until{[this] { return !popupHelper->IsAnyPopupVisible(); }};
    if (!IsValidForRating()) {
        Log::Info(
            "Not valid for Rate App. Trigger: {}. HasEnoughDepots: {}, EnoughTimeSinceLastRate: {}",
            condition, PropertyText(HasEnoughDepots()), PropertyText(IsEnoughTimeSinceLastRate()));
        co_return;
    }
    Log::Info("Rate App requested. Trigger: {}", condition);
    // Stamped before the review flow starts, so another trigger that is still waiting finds the
    // cooldown running; a request that fails uses it up as well. The save game exists here, since
    // both checks in IsValidForRating fail without one.
    gameController->GetSaveGame()->timeLastRateApp = Time::DeviceUtc();
    Log::Info("Show Rate App Dialogue");
    coroutineRunner->StartRoutine(RateAndroidCoroutine());
    tracking->TrackEvent("RateApp", {{"Trigger", EnumName(condition)}});
}

Routine RateAppControllerSimple::RateAndroidCoroutine() {
    const Pending<Result<>> request;
    review->RequestFlow(request.Callback());
    if (const Result<> requested = co_await request; !requested) {
        Log::Error("Failed to request RateApp on Android. Error: {}", requested.Error());
        co_return;
    }
    const Pending<Result<>> launch;
    review->LaunchFlow(launch.Callback());
    const Result<> launched = co_await launch;
    if (launched) Log::Info("RateAndroidCoroutine finished");
    else Log::Error("Failed to launch RateApp on Android. Error: {}", launched.Error());
}

}  // namespace vusk
