/*
 * Polls the network, login and session each frame and turns what it finds into popups, hub events
 * and a fresh login. The network check runs from the start, while the rest of the tick waits until
 * the hub has a save game. Logins and session checks answer later, so a flag for each is held
 * while it runs and keeps the following frames from starting another. Bans come in from outside
 * through the error handler, and from then on the account deletion question is held back.
 */
#include "core/hub/HealthChecks.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "backend/account/ISignInManager.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendError.h"
#include "progression/leagues/HighscoreController.h"
#include "screens/gates/GatePopups.h"
#include "screens/gates/PopupAccountAwaitingDeletion.h"
#include "screens/gates/PopupBanned.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

// In seconds of real time.
constexpr double SessionCheckInterval = 10;
constexpr double RankInterval = 60;

/// While the device's clock is not confirmed, only time that is played counts.
void AdvanceGameClock(SaveGame& saveGame) {
    // A reference, so the assignment below writes the new time straight into the save game.
    DateTime& clock = saveGame.lastSimulationTimeUtc;
    // An unconfirmed clock advances by the frame's length rounded to three decimals: a frame of
    // 0.0166 s adds 0.017 s. Once the device's time is valid again, the clock jumps to it.
    clock = VuskDateTime::IsSystemTimeValid() ? Time::DeviceUtc()
                                              : clock.AddSeconds(Math::Round(Time::Delta(), 3));
    VuskDateTime::SetFallbackTimeUtc(clock);
}

/// The latest date among the details; the zero date, which means for ever, when there is none.
DateTime FindEndOfBan(const BackendError& error) {
    DateTime end;
    // Values that are not dates are skipped. With two dates, say 1 May and 3 June, the ban lasts
    // until 3 June, whichever comes first in the details.
    for (const auto& [reason, values] : error.details)
        for (const std::string& value : values)
            if (const auto date = DateTime::Parse(value)) end = std::max(end, date->ToUtc());
    return end;
}

}  // namespace

void HealthChecks::Initialize() {
    // Only a flag is set here, so a revocation that arrives before a save game is loaded is kept
    // until a tick can apply it.
    signInManager->OnAuthorizationRevoked.Subscribe(this, [this] { isSIWARevoked = true; });
    hasInternet = device->IsNetworkReachable();
    timeRealLastInternetCheck = Time::Real();
    // Set back by a whole interval so that the first check need not wait: started at 100 s it
    // stores 90, and anything later than 100 passes the test.
    timeRealLastSessionCheck = Time::Real() - SessionCheckInterval;
    // The coins of the last minute go too, since the game may not come back today, or ever.
    Engine::Current().OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        // The event also reports the return to the game, which must not submit. Leaving skips only
        // the one-minute wait; the other conditions in `SubmitHighscore` still hold.
        if (const auto saveGame = hub->GetSaveGame(); saveGame && isPaused)
            SubmitHighscore(*saveGame, true);
    });
}

void HealthChecks::OnSaveGameLoaded() {
    timeRealLastRank = Time::Real() - RankInterval;
    // The hub can load more than once. Removing the old subscription first leaves just one handler
    // after each load.
    sessionController->OnSessionInvalid.Unsubscribe(this);
    sessionController->OnSessionInvalid.Subscribe(this, &HealthChecks::OnSessionInvalid);
}

void HealthChecks::Tick() {
    if (Time::Real() > timeRealLastInternetCheck + gameConfig->internetCheckInterval)
        CheckInternet();

    // A copy of the pointer, not a reference: a step below may make the hub replace its save game,
    // and this one must live until the tick ends.
    const auto saveGame = hub->GetSaveGame();
    if (!saveGame) return;

    CheckLoginAndSession();
    CheckReadyForTracking(*saveGame);
    SubmitHighscore(*saveGame, false);
    // Reads and clears the flag in one go, so one revocation resets the hint once and the player
    // can dismiss it again.
    if (std::exchange(isSIWARevoked, false)) saveGame->isOptionalRegistrationHintShown = false;
    // While a deletion is pending its question stands, whatever hid the last one.
    if (saveGame->isRequestingAccountDeletion) HandleAccountDeletion();
    AdvanceGameClock(*saveGame);
}

void HealthChecks::CheckInternet() {
    // The exchange yields the old state while storing the new one, so only a change is reported. A
    // game started offline goes from false to false and shows no popup here.
    const bool hadInternetLastTime = std::exchange(hasInternet, device->IsNetworkReachable());
    if (hasInternet && !hadInternetLastTime) Log::Info("Internet regained");
    if (!hasInternet && hadInternetLastTime) {
        Log::Info("Internet lost");
        popupHelper->ShowNoInternet();
    }
    timeRealLastInternetCheck = Time::Real();
}

void HealthChecks::CheckLoginAndSession() {
    if (!hasInternet) return;
    if (!playerManager->IsLoggedIn() || !playerManager->IsTokenValid()) {
        // `CheckRelogin` raises its first event before `Relogin` tests this same flag. Without the
        // test here, listeners would get that event on each frame of a running relogin.
        if (!isReloggingIn) CheckRelogin({});
    } else if (!sessionController->IsSessionValid() && !isCheckingSession &&
               Time::Real() > timeRealLastSessionCheck + SessionCheckInterval &&
               !FindInScene<PopupPreventDuplicateLogin>()) {
        CheckSession();
    }
}

void HealthChecks::CheckReadyForTracking(const SaveGame& saveGame) {
    if (isReadyForTracking || !saveGame.hasUserConfirmedAppTransparency) return;
    // Raised once in the lifetime of this object, as soon as the player has confirmed; loading
    // another save game does not raise it again.
    hub->OnReadyForTracking(playerManager->PlayerMasterId());
    isReadyForTracking = true;
    Log::Info("Ready For Tracking");
}

void HealthChecks::SubmitHighscore(const SaveGame& saveGame, bool isLeaving) {
    if (saveGame.isTutorial3Finished && saveGame.highscoreUpdateCoins > 0 &&
        (isLeaving || Time::Real() > timeRealLastRank + RankInterval) &&
        VuskDateTime::IsSystemTimeValid() && titleData->IsLoaded()) {
        highscoreController->RankPlayer();
        timeRealLastRank = Time::Real();
    }
}

// Direct callers are not held to the ten-second interval, which `CheckLoginAndSession` applies. A
// valid session or a running check still ends the call early.
void HealthChecks::CheckSession() {
    Log::Info("CheckSession");
    Log::Info("sessionController.IsSessionValid: {}", sessionController->IsSessionValid());
    if (sessionController->IsSessionValid()) return;
    if (isCheckingSession) return Log::Warning("Already trying to check session. Not doing twice.");

    Log::Info("Try check session");
    isCheckingSession = true;
    sessionController->CheckDuplicateLogin([this](bool isSessionValid) {
        // The interval counts from the answer, not the request: asked at 100 s and answered at 104
        // s, the next automatic check comes after 114 s.
        timeRealLastSessionCheck = Time::Real();
        isCheckingSession = false;
        Log::Info("Check session successful. isSessionValid: {}", isSessionValid);
    });
}

void HealthChecks::OnSessionInvalid() {
    if (!FindInScene<PopupPreventDuplicateLogin>()) popupHelper->ShowPreventDuplicateLogin();
}

void HealthChecks::CheckRelogin(std::function<void()> callback) {
    hub->OnBeforeCheckLoginToken();
    // Shared by both ways out: it runs before this method returns when the player is logged in
    // already, and otherwise at the end of `Relogin`.
    auto finish = [this, callback = std::move(callback)] {
        hub->OnAfterCheckLoginToken();
        CommonExtensions::InvokeSafe(callback);
    };

    Log::Info("playerManager.IsLoggedIn: {}", playerManager->IsLoggedIn());
    if (playerManager->IsLoggedIn()) {
        Log::Info("Already logged in. Not trying relogin.");
        return finish();
    }
    Log::Error("Not logged in. Trying to relogin.");
    coroutineRunner->StartRoutine(Relogin(std::move(finish)));
}

// The callback is taken by value because the routine outlives the call that started it. Attempts
// go on without limit until one succeeds.
Routine HealthChecks::Relogin(std::function<void()> onLoggedIn) {
    if (isReloggingIn) {
        Log::Warning("Already trying to relogin. Not doing twice.");
        co_return;
    }
    // Held across failed attempts, or each would let the tick start one more routine.
    isReloggingIn = true;
    const double startTime = Time::Game();
    for (bool isLoggedIn = false; !isLoggedIn;) {
        Log::Info("Try relogin");
        const Pending<bool> login;
        playerManager->Login(login.Callback());
        isLoggedIn = co_await login;
        // Gives the frame back between attempts; a login that failed at once would otherwise loop
        // here and freeze the game.
        if (!isLoggedIn) co_await Frames{1};
    }
    isReloggingIn = false;
    Log::Info("Relogin successful.");
    Log::Info("Relogin took {}s", static_cast<float>(Time::Game() - startTime));
    // Another player's login, as after game services were signed in with an account that another
    // phone linked, plays that player's copy: neither the one in play nor what it keeps is theirs.
    if (const auto saveGame = hub->GetSaveGame();
        saveGame && !saveGame->IsPlayedBy(playerManager->PlayerMasterId())) {
        Log::Warning("Logged in as another player. Reloading the save game.");
        hub->LoadSaveGame();
    }
    // The reload above is given no callback to wait for, so the hub may still hold the previous
    // save game when this runs.
    onLoggedIn();
}

void HealthChecks::HandleAccountDeletion() {
    // The question stands in front of every popup, and a banned player is to see the ban alone.
    if (isBanned) return;
    // A popup that is already closing does not count, so the next question may open while the last
    // one fades.
    for (const auto* shown : FindAllInScene<PopupAccountAwaitingDeletion>())
        if (!shown->IsHiding()) return;

    const Handle popup(popupHelper->ShowAccountAwaitingDeletion());
    if (!popup) return;
    // The answer comes later, when the popup may be gone, hence the second test of the handle.
    // Success stores the cleared flag locally; failure sets the flag again, and the next tick asks
    // anew.
    const auto onStopped = [this, popup](bool success) {
        if (popup) popup->Hide();
        if (success) return hub->Save({}, SaveTarget::LocalOnly);
        CommonExtensions::InvokeDelayedByFrames(
            *coroutineRunner, [this] { hub->GetSaveGame()->isRequestingAccountDeletion = true; });
    };
    popup->SetCallback([this, onStopped] {
        // Cleared before the request goes out, or the tick would ask again while the answer is
        // pending.
        hub->GetSaveGame()->isRequestingAccountDeletion = false;
        playerManager->StopAccountDeletion(onStopped);
    });
}

bool HealthChecks::HandleBannedPlayerError(const BackendError& error) {
    if (error.code != BackendErrorCode::AccountBanned &&
        error.code != BackendErrorCode::AddressBanned)
        return false;
    // Set at once, though the popup may wait for the scenes, so that the deletion question is held
    // back from now on.
    isBanned = true;
    coroutineRunner->StartRoutine(ShowBannedPopup(error));
    return true;
}

// Takes a copy of the error, since the wait for the scenes can outlast the caller's reference.
Routine HealthChecks::ShowBannedPopup(BackendError error) {
    co_await Until{[this] { return hub->IsAllScenesLoaded(); }};
    if (auto* popup = popupHelper->ShowPlayerBanned()) popup->SetBannedUntil(FindEndOfBan(error));
}

}  // namespace vusk
