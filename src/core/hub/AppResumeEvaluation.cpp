#include "core/hub/AppResumeEvaluation.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/TimeCheatDetection.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/achievements/AchievementController.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "screens/gates/GatePopups.h"
#include "state/saving/PlayFabSaveGameManager.h"
#include "ui/popups/PopupHelper.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

/// A system dialog can take the app to the background for a blink.
constexpr double ShortestAbsenceSeconds = 1;

bool WasOnlyABlink(DateTime timeLastFocus) {
    return VuskDateTime::IsSystemTimeValid() && VuskExtensions::IsSet(timeLastFocus) &&
           (VuskDateTime::UtcNow() - timeLastFocus).TotalSeconds() < ShortestAbsenceSeconds;
}

}  // namespace

void AppResumeEvaluation::Initialize() {
    timeRealTitleDataRequest = Time::Real();
}

void AppResumeEvaluation::OnSaveGameLoaded() {
    sessionController->OnDeviceHasChanged.Unsubscribe(this);
    sessionController->OnDeviceHasChanged.Subscribe(this, [this] {
        Log::Warning("OnDeviceHasChanged");
        hasDeviceChanged = true;
    });
    // Every upload of a copy that another device replaced is refused, so the backend's is taken
    // up at once; an evaluation that runs does so once it has the session, or its time check has
    // answered.
    backendSaves->OnCopySuperseded.Unsubscribe(this);
    backendSaves->OnCopySuperseded.Subscribe(this, [this] {
        hasDeviceChanged = true;
        if (!isEvaluatingAppResume) reloadSaveGame = true;
    });
}

void AppResumeEvaluation::Tick() {
    if (!std::exchange(reloadSaveGame, false)) return;
    hasDeviceChanged = false;
    hub->LoadSaveGame();
}

void AppResumeEvaluation::ReloadTitleData() {
    timeRealTitleDataRequest = Time::Real();
    titleData->Load();
}

void AppResumeEvaluation::Evaluate(AppResumeReason reason, DateTime timeLastFocus,
                                   std::function<void()> callback) {
    hub->OnBeforeEvaluateAppResume();
    if (reason == AppResumeReason::ResumeFromBackground && WasOnlyABlink(timeLastFocus))
        return Log::Info(
            "App resume from micro-background-foreground. Not checking for new day and similar "
            "logic.");

    if (reason == AppResumeReason::ReloadApp) Log::Info("<color=magenta>Reloading app</color>");
    else if (isEvaluatingAppResume)
        return Log::Warning("Already evaluating app resume. Not doing again.");

    isEvaluatingAppResume = true;
    VuskDateTime::SetIsSystemTimeValid(false);
    hub->OnBeforeCheckTimeCheat(reason);
    coroutineRunner->StartRoutine(Run(reason, timeLastFocus, std::move(callback)));
}

Routine AppResumeEvaluation::Run(AppResumeReason reason, DateTime timeLastFocus,
                                 std::function<void()> callback) {
    co_await Until{[this] { return playerManager->IsLoggedIn(); }};
    Log::Info("Logged in");
    co_await Until{[this] { return sessionController->IsSessionValid(); }};
    if (hasDeviceChanged) {
        // The reloaded save game brings an evaluation of its own, which takes over.
        Log::Warning("Savegame needs to be reloaded! Time.frameCount: {}", Time::Frame());
        reloadSaveGame = true;
        co_return;
    }
    Log::Info("Session valid");

    timeCheatDetection->Check(
        [this, reason, timeLastFocus, callback](TimeCheatDetectionResult result) {
            Log::Info("Time check over");
            hub->OnAfterCheckTimeCheat(reason);
            if (hasDeviceChanged) {
                // Another device played since the session was checked, as when the backend
                // refused an upload meanwhile: what is left to look at belongs to a copy that is
                // thrown away. The reload waits for this answer alone, since a time check that
                // runs answers no other, and its evaluation takes over.
                Log::Warning("Savegame needs to be reloaded! Time.frameCount: {}", Time::Frame());
                reloadSaveGame = true;
                return;
            }
            if (result.isLocalTimeValid) OnClockValid(reason, timeLastFocus);
            else if (!FindInScene<PopupSystemTimeNotValid>()) popupHelper->ShowSystemTimeNotValid();

            if (Time::Real() > timeRealTitleDataRequest + gameConfig->minIntervalTitleDataRequest) {
                Log::Info("Reload title data from back to focus.");
                ReloadTitleData();
            }
            isEvaluatingAppResume = false;
            CommonExtensions::InvokeSafe(callback);
        });
}

void AppResumeEvaluation::OnClockValid(AppResumeReason reason, DateTime timeLastFocus) {
    VuskDateTime::SetIsSystemTimeValid(true);
    hub->UpdateVIPStatusFromInventory();
    if (auto* popup = FindInScene<PopupSystemTimeNotValid>()) popup->Hide();

    double minutesSincePause = 0;
    if (VuskExtensions::IsSet(timeLastFocus)) {
        const DateTime now = VuskDateTime::UtcNow();
        minutesSincePause = (now - timeLastFocus).TotalMinutes();
        OnReturn(timeLastFocus, now);
    }
    sessionController->EvaluateNewSession(reason, minutesSincePause);
}

void AppResumeEvaluation::OnReturn(DateTime timeLastFocus, DateTime now) {
    if ((now - timeLastFocus).TotalMinutes() >= gameConfig->LoginOperationsDuration())
        operationsController->RequestLoginOperations();

    if (hub->IsMainTutorialFinished()) {
        if (VuskExtensions::IsNewDay(timeLastFocus, now)) ReloadTitleData();
        loginBonus2Tools->CheckLoginBonus2();
        if (VuskExtensions::IsFollowingDay(timeLastFocus, now))
            CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [this] {
                achievementController->Increment(AchievementTask::XConsecutiveLogins, 1);
            });
    }
    hub->OnAppResume();
}

}  // namespace vusk
