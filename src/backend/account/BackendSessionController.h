/*
 * Declares the controller that answers whether the session is valid and counts sessions across
 * pauses. Initialize has to run before the save game loads, because the session number lives in
 * that save game. Validity rests on the last check's result, which is held only in memory.
 */
#pragma once

#include <optional>
#include <string>

#include "backend/account/ISessionController.h"
#include "backend/functions/FunctionResults.h"
#include "platform/engine/Inject.h"

namespace vusk {

class BackendClient;
class Device;
class GameConfig;
class GameController;
class IPlayerManager;
class ISaveGameManager;
class SaveGame;
struct BackendError;
struct LoginSession;

// The outcome of one check, built on the device from the stored record; a changed device alone
// doesn't make it a failure.
struct DuplicateLoginFunctionResult : VerifyFunctionResult {
    DateTime sessionExpirationUtc;
    bool hasDeviceChanged = false;
};

/// Guards the session with a heartbeat: the device that plays rewrites the record every two
/// minutes, and a device that finds another's fresh record stays out.
class BackendSessionController final : public ISessionController, public Owner {
public:
    void Initialize();

    bool IsSessionValid() const override;
    std::int64_t SessionId() const override;
    void CheckDuplicateLogin(std::function<void(bool)> callback) override;
    void EvaluateNewSession(AppResumeReason reason, double minutesSincePause) override;

private:
    using Done = std::function<void(bool)>;

    bool IsExpired() const;
    // Needs a stored result, because its success handler moves that result's expiry forward.
    void SendHeartbeat(const Done& callback);
    void ClaimSession(const LoginSession& record, const Done& callback);
    void WriteRecord(const LoginSession& record, std::function<void()> onWritten,
                     std::function<void(const BackendError&)> onError);
    void OnCheckResult(const DuplicateLoginFunctionResult& result, const Done& callback);
    void OnCheckFailed(const BackendError& error, const Done& callback);

    Inject<BackendClient> backend;
    Inject<Device> device;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;

    std::shared_ptr<SaveGame> saveGame;
    // Empty until the first check finishes, which counts as expired and not valid.
    std::optional<DuplicateLoginFunctionResult> loginFunctionResult;
};

}  // namespace vusk
