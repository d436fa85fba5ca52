#pragma once

#include <optional>

#include "backend/account/IPlayerManager.h"
#include "platform/engine/Inject.h"
#include "platform/net/BackendError.h"
#include "platform/net/BackendRequests.h"

namespace vusk {

class AnimationCanvas;
class BackendClient;
class CoroutineRunner;
class Device;
class GameConfig;
class GameController;
class GameServicesClient;
class ISaveGameManager;
class ISignInManager;
class SentRequests;
struct ProfanityFilterResult;
struct SentRequest;

/// Logs in with the first identity that works: the game-services account, the Google account, or
/// the device's id, which creates an account when there is none.
class BackendPlayerManager final : public IPlayerManager, public Owner {
public:
    using LinkDone = std::function<void(bool success, BackendErrorCode errorCode)>;

    void Initialize();

    std::string EntityId() const override { return entity.id; }
    std::string EntityType() const override { return entity.type; }
    bool IsLoggedIn() const override { return IsTokenValid(); }
    bool IsTokenValid() const override;
    void Login(Done callback) override;
    std::string PlayerTitleId() const override;
    std::string PlayerMasterId() const override;
    std::string PlayerDisplayName() const override;
    bool IsFirstLogin() const override { return loginResult && loginResult->newlyCreated; }
    DateTime LastLogin() const override;
    DateTime CurrentLogin() const override { return currentLogin; }
    void SetPlayerName(const std::string& name, Done callback) override;
    void LoadPlayerProfile(const std::string& playerId,
                           std::function<void(const std::string&)> onDone) override;
    void UnlinkPlayer(std::function<void()> callback) override;
    void LoadPlayerReadOnlyData(std::function<void(const ReadOnlyData&)> callback) override;
    void RequestAccountDeletion(Done callback) override;
    void StopAccountDeletion(Done callback) override;

    /// Told whether the backend wants its copy of the save game loaded, and whether it holds a
    /// deletion of the account; that is unknown when the backend could not be asked.
    using LoadChecked = std::function<void(bool isForced, std::optional<bool> isAwaitingDeletion)>;

    /// What the backend says of the save game that is loaded. Asking takes the wish back.
    void CheckForceLoadOnlineSave(LoadChecked callback);
    void SignInWithGoogleAndLinkAccount(LinkDone onDone);
    void SignInWithAppleAndLinkAccount(LinkDone onDone);
    bool IsSignedInWithGoogle() const { return isSignedInWithGoogle; }
    bool IsSignedInWithApple() const { return isSignedInWithApple; }
    std::string DeviceUniqueIdentifier() const;
    /// When the backend refused the last login for now and said when to try again: the seconds
    /// left until then, 0 once they are over. None after any other outcome.
    std::optional<double> LoginDueIn() const;

    /// However long a refusal asks the game to wait, it tries again after this at the latest, so
    /// that no answer keeps it out for longer.
    static constexpr double LongestLoginWait = 300;

private:
    void BeginLogin(const Done& callback);
    void LoginWithGameServices(const Done& callback);
    void LoginWithGoogleAccount(const std::string& serverAuthCode, const Done& callback);
    void LoginWithDeviceId(const BackendError* googleError, const Done& callback);
    void OnLoginSuccess(const api::LoginResult& result, const Done& callback);
    void OnLoginFailure(const BackendError& error, const Done& callback);
    void LinkGameServices(const LinkDone& onDone);
    void OnNameChecked(const ProfanityFilterResult& verdict, const std::string& name,
                       DateTime chosenAt, const Done& callback);
    void UpdateDisplayName(const std::string& name, DateTime chosenAt, const Done& callback);
    void WriteStatistic(const std::string& name, int value, const Done& callback);
    void SendDeletion(const SentRequest& sent, const std::function<void(bool)>& settled);
    /// Shows the deletion that the backend holds; `isAsked` when the answer that led here was to a
    /// request of it, which is shown when the backend cannot be asked.
    void ReadPendingDeletion(bool isAsked);

    Inject<AnimationCanvas> animationCanvas;
    Inject<BackendClient> backend;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GameServicesClient> gameServices;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISignInManager> signInManager;
    Inject<SentRequests> sentRequests;

    std::optional<api::LoginResult> loginResult;
    api::EntityKey entity;
    DateTime currentLogin;
    /// When the name that the save game holds was chosen, as far as this run knows.
    DateTime nameChosenAt;
    /// In real time: before it, no login goes to the backend.
    std::optional<double> loginDueAt;
    bool isLoggingIn = false;
    bool isSignedInWithApple = false;
    bool isSignedInWithGoogle = false;
};

}  // namespace vusk
