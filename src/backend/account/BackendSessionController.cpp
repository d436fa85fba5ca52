/*
 * Decides whether this device may hold the play session and when a pause begins a new one. A check
 * takes one of two paths: a session that has not run out is renewed by writing the record again,
 * while an expired or missing one is claimed by reading the stored record first. Both paths write
 * through the same helper, and the outcome is kept in loginFunctionResult, which the validity
 * tests read. Requests that fail still answer the caller with true, so a backend that can't be
 * reached doesn't stop play.
 */
#include "backend/account/BackendSessionController.h"

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/records/LoginSession.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

constexpr const char* LoginSessionKey = "loginSession";
constexpr const char* AccountDeletionKey = "accountDeletion";
constexpr double SessionValidDurationMinutes = 2;
/// The session reads as invalid this much early, which is the time for the heartbeat.
constexpr double HeartbeatLeadSeconds = 2;

LoginSession ReadRecord(const std::string& text) {
    LoginSession record;
    const auto read = FromJsonText(text, record);
    if (read) return record;
    Log::Error("The session record is unreadable and counts as empty: {}", read.Error());
    return {};
}

}  // namespace

void BackendSessionController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

// Turns false before IsExpired turns true, and that gap is where a check becomes a heartbeat. With
// an expiry of 12:02:00 this is false from 12:01:58, while IsExpired stays false up to and
// including 12:02:00.
bool BackendSessionController::IsSessionValid() const {
    return loginFunctionResult && loginFunctionResult->success &&
           Time::DeviceUtc() <
               loginFunctionResult->sessionExpirationUtc.AddSeconds(-HeartbeatLeadSeconds);
}

bool BackendSessionController::IsExpired() const {
    return !loginFunctionResult || !loginFunctionResult->success ||
           Time::DeviceUtc() > loginFunctionResult->sessionExpirationUtc;
}

// Gives -1 until a save game has been loaded.
std::int64_t BackendSessionController::SessionId() const {
    return saveGame ? saveGame->sessionId : -1;
}

void BackendSessionController::CheckDuplicateLogin(Done callback) {
    if (!IsExpired()) return SendHeartbeat(callback);

    backend->Send(
        this, api::GetUserDataRequest{{LoginSessionKey}},
        [this, callback](const api::UserDataResult& result) {
            // A player without a record gets one that names this device, so the claim sees no
            // change of device and succeeds.
            const auto* stored = result.data.Find(LoginSessionKey);
            ClaimSession(
                stored ? ReadRecord(stored->value) : LoginSession{device->UniqueIdentifier()},
                callback);
        },
        [this, callback](const BackendError& error) { OnCheckFailed(error, callback); });
}

void BackendSessionController::SendHeartbeat(const Done& callback) {
    Log::Info("Updating non-expired session-ticket.");
    // Taken once before sending, so the written time and the local expiry count from the same
    // moment, however long the answer takes.
    const DateTime now = Time::DeviceUtc();
    WriteRecord(
        {device->UniqueIdentifier(), now},
        [this, now, callback] {
            Log::Info("Updating non-expired session-ticket successful.");
            loginFunctionResult->sessionExpirationUtc = now.AddMinutes(SessionValidDurationMinutes);
            InvokeSafe(callback, true);
        },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Updating non-expired session-ticket failed. error: {}", error.Report());
            // The expiry stays as it was, so once it passes, the next check reads the record again
            // instead of renewing blindly.
            InvokeSafe(callback, true);
        });
}

void BackendSessionController::ClaimSession(const LoginSession& record, const Done& callback) {
    const DateTime now = Time::DeviceUtc();
    DuplicateLoginFunctionResult result;
    result.hasDeviceChanged = record.lastDeviceId != device->UniqueIdentifier();
    result.sessionExpirationUtc = now.AddMinutes(SessionValidDurationMinutes);
    // The same device always gets through; another one only when the record is older than two
    // minutes. If the other device wrote at 12:00:00, a claim at 12:01:30 compares with 11:59:30
    // and is refused, while one at 12:02:01 compares with 12:00:01 and succeeds.
    result.success = !result.hasDeviceChanged ||
                     record.timeLastCheckUTC < now.AddMinutes(-SessionValidDurationMinutes);
    if (!result.success) {
        result.error = "Invalid user request. Check failed.";
        return OnCheckResult(result, callback);
    }
    WriteRecord(
        {device->UniqueIdentifier(), now},
        [this, result, callback] { OnCheckResult(result, callback); },
        [this, callback](const BackendError& error) { OnCheckFailed(error, callback); });
}

void BackendSessionController::WriteRecord(const LoginSession& record,
                                           std::function<void()> onWritten,
                                           std::function<void(const BackendError&)> onError) {
    // Each heartbeat or claim also removes the account deletion entry, in the same request as the
    // new record.
    backend->Send(
        this,
        api::UpdateUserDataRequest{.data = {{LoginSessionKey, ToJsonText(record)}},
                                   .keysToRemove = {AccountDeletionKey}},
        [onWritten](const api::UpdateUserDataResult&) { onWritten(); }, std::move(onError));
}

// A refusal raises both signals, since it needs a changed device; a takeover of a stale record
// raises only the second. The result is stored after them, so listeners that ask IsSessionValid
// still get the answer of the previous check.
void BackendSessionController::OnCheckResult(const DuplicateLoginFunctionResult& result,
                                             const Done& callback) {
    if (!result.success) {
        Log::Error("Duplicate login check returned failure. error: {}", result.error);
        OnSessionInvalid();
    }
    if (result.hasDeviceChanged) {
        Log::Warning("User has played the last session on a different device.");
        OnDeviceHasChanged();
    }
    loginFunctionResult = result;
    InvokeSafe(callback, result.success);
}

// Serves a failed read as well as a failed write of the claim. It grants two minutes locally with
// no device change reported, even if the claim had found one.
void BackendSessionController::OnCheckFailed(const BackendError& error, const Done& callback) {
    gameController->HandleBannedPlayerError(error);
    Log::Error("VerifyViaTitleData failed. error: {}", error.Report());
    Log::Warning("Failed to check duplicate login.");

    DuplicateLoginFunctionResult granted;
    granted.success = true;
    granted.sessionExpirationUtc = Time::DeviceUtc().AddMinutes(SessionValidDurationMinutes);
    loginFunctionResult = granted;
    InvokeSafe(callback, true);
}

void BackendSessionController::EvaluateNewSession(AppResumeReason reason,
                                                  double minutesSincePause) {
    const bool isLongPause = minutesSincePause >= gameConfig->MinutesPausedToNewSession();
    const bool isStart = reason == AppResumeReason::LoadApp;
    // An app start skips the hints, however long the pause was.
    if (isLongPause && !isStart) OnShowLoadingHints();

    const bool isFirstSession = isStart && playerManager->IsFirstLogin();
    Log::Info("isNewSession: {}, isFirstSession: {}", isLongPause, isFirstSession);
    if (isLongPause || isFirstSession) {
        // Raised before the signal, so that listeners reading SessionId get the new number.
        // Without a save game the signal still goes out.
        if (saveGame) ++saveGame->sessionId;
        else Log::Error("saveGame == null. Cannot set SessionId");
        OnNewSession();
    }
    // Has its own threshold and is tested separately, so it can fire without a new session.
    if (minutesSincePause >= gameConfig->MinutesPausedToNewInterstitialsSession()) {
        Log::Info("New Session For Interstitials");
        OnNewSessionForInterstitials();
    }
}

}  // namespace vusk
