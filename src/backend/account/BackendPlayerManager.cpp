/*
 * Signs the player in to the backend and manages what hangs on the account: linked identities, the
 * display name, stored data, statistics and a pending deletion. A login tries game services, then
 * the Google account, then the device's id, and these paths meet in OnLoginSuccess or
 * OnLoginFailure. Calls are asynchronous and report through callbacks, so answers may come in
 * another order than the requests. Names are therefore ordered by when they were chosen, and
 * deletion requests go through the kept requests in sentRequests, which repeat them until they are
 * answered.
 */
#include "backend/account/BackendPlayerManager.h"

#include <algorithm>

#include "backend/account/ISignInManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/functions/FunctionResults.h"
#include "backend/functions/SentRequests.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/sign_in/GameServicesClient.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "screens/naming/RandomNames.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/animations/AnimationCanvas.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedBySecondsRealtime;
using CommonExtensions::InvokeSafe;

constexpr const char* NotLoggedIn = "Not logged in";
constexpr const char* KeyAccountAwaitingDeletionDays = "AccountAwaitingDeletionDays";
constexpr const char* KeyForceLoadOnlineSave = "forceLoadOnlineSave";
/// A deletion's request or its stop, kept with the days that it writes.
constexpr const char* DeletionKind = "AccountAwaitingDeletionDays";

}  // namespace

void BackendPlayerManager::Initialize() {
    signInManager->OnAuthorizationRevoked.Subscribe(this, [this] {
        Log::Warning("Sign in with Apple authorization revoked");
        isSignedInWithApple = false;
        isSignedInWithGoogle = false;
    });
    // Sends both new deletion requests and those kept from an earlier run, so the handler is
    // registered at initialisation rather than with the first request.
    sentRequests->Handle(DeletionKind, [this](const SentRequest& sent, bool, auto settled) {
        SendDeletion(sent, settled);
    });
}

bool BackendPlayerManager::IsTokenValid() const {
    // Its end is the backend's time, which a phone whose clock is wrong cannot judge: judged by
    // that clock, a game a day ahead would log in anew at every frame and never play. A token that
    // the backend has refused is over too, or nothing would ever log in again.
    return loginResult && loginResult->entityToken.expiration && backend->IsTicketCurrent();
}

// Without a login the answer is the text "Not logged in", not an empty string, so a caller must
// not take any non-empty answer for an id.
std::string BackendPlayerManager::PlayerTitleId() const {
    return IsLoggedIn() ? loginResult->entityToken.entity.id : NotLoggedIn;
}

std::string BackendPlayerManager::PlayerMasterId() const {
    return IsLoggedIn() ? loginResult->playerId : NotLoggedIn;
}

std::string BackendPlayerManager::PlayerDisplayName() const {
    return loginResult ? loginResult->playerProfile.displayName : "";
}

// A default DateTime stands both for no login and for a login whose answer names no earlier one.
DateTime BackendPlayerManager::LastLogin() const {
    return loginResult ? loginResult->lastLoginTime.value_or(DateTime()) : DateTime();
}

std::string BackendPlayerManager::DeviceUniqueIdentifier() const {
    return device->UniqueIdentifier();
}

// Logging in

std::optional<double> BackendPlayerManager::LoginDueIn() const {
    // None means that no wait was set, and 0 that it is over. With a login due at 100 the answer
    // is 30 at real time 70 and 0 at 120.
    if (!loginDueAt) return std::nullopt;
    return std::max(0.0, *loginDueAt - Time::Real());
}

// Starts one login at a time. A call made while another is under way is dropped, and its callback
// is not called.
void BackendPlayerManager::Login(Done callback) {
    if (isLoggingIn) return Log::Warning("Already logging in, skipping duplicate call");
    // Set before the wait below, so that calls made during the wait are dropped too, rather than
    // each starting a login when it ends.
    isLoggingIn = true;
    // Whoever asks, the login waits for the time that the backend's last refusal named.
    if (const double wait = LoginDueIn().value_or(0); wait > 0) {
        Log::Info("The backend takes the next login in {}s; waiting for it", wait);
        InvokeDelayedBySecondsRealtime(
            *coroutineRunner, Guard(this, [this, callback] { BeginLogin(callback); }), wait);
        return;
    }
    BeginLogin(callback);
}

void BackendPlayerManager::BeginLogin(const Done& callback) {
    backend->SetTitleId(gameConfig->PlayFabTitleId());

    gameServices->Activate(
        {.oauthScope = "profile", .requestsServerAuthCode = true, .hasDebugLog = true});
    // The outcome of the silent sign-in picks the start of the chain. Without it both Google steps
    // are skipped, and a null error tells LoginWithDeviceId that there is no failure to report.
    gameServices->Authenticate(true, Guard(this, [this, callback](bool isSignedIn) {
                                   Log::Info("Silent game-services sign-in: {}", isSignedIn);
                                   if (isSignedIn) LoginWithGameServices(callback);
                                   else LoginWithDeviceId(nullptr, callback);
                               }));
}

void BackendPlayerManager::LoginWithGameServices(const Done& callback) {
    isSignedInWithGoogle = true;
    backend->Send(
        this,
        api::LoginRequest{api::IdentityProvider::GameServices, gameServices->ServerAuthCode()},
        [this, callback](const api::LoginResult& result) { OnLoginSuccess(result, callback); },
        [this, callback](const BackendError& error) {
            Log::Info("The game-services login failed: {}. Trying the Google account.",
                      error.Report());
            // An authorization code serves for one exchange, so the Google account is tried with a
            // new code rather than the one already sent.
            gameServices->RequestAnotherServerAuthCode(
                Guard(this, [this, callback](const std::string& code) {
                    LoginWithGoogleAccount(code, callback);
                }));
        });
}

void BackendPlayerManager::LoginWithGoogleAccount(const std::string& serverAuthCode,
                                                  const Done& callback) {
    backend->Send(
        this, api::LoginRequest{api::IdentityProvider::GoogleAccount, serverAuthCode},
        [this, callback](const api::LoginResult& result) {
            OnLoginSuccess(result, callback);
            // The account was found by its Google identity, so game services are linked to it now.
            // The empty callback keeps the login's outcome apart from the link's, though a failed
            // link still clears isSignedInWithGoogle.
            LinkGameServices({});
        },
        [this, callback](const BackendError& error) { LoginWithDeviceId(&error, callback); });
}

// The last step of the chain: a failure here ends the login. Of the three login requests it is the
// one that asks for an account to be created, so a new player starts here.
void BackendPlayerManager::LoginWithDeviceId(const BackendError* googleError,
                                             const Done& callback) {
    if (googleError) {
        OnSignInWithGoogleError(static_cast<int>(googleError->code));
        Log::Info("There was an error logging into google play: {}", googleError->Report());
    }
    // Reached both after a refused Google login, which had set the flag, and straight from a
    // silent sign-in that failed.
    isSignedInWithGoogle = false;
    backend->Send(
        this,
        api::LoginRequest{.provider = api::IdentityProvider::Device,
                          .credential = DeviceUniqueIdentifier(),
                          .createAccount = true,
                          .deviceModel = device->Model(),
                          .operatingSystem = device->OperatingSystem()},
        [this, callback](const api::LoginResult& result) { OnLoginSuccess(result, callback); },
        [this, callback](const BackendError& error) { OnLoginFailure(error, callback); });
}

// Keeps the login's result and then asks for the entity token. The callback hears of success only
// after that second answer.
void BackendPlayerManager::OnLoginSuccess(const api::LoginResult& result, const Done& callback) {
    isLoggingIn = false;
    loginDueAt.reset();
    Log::Info("Successfully logged in as user {}", result.playerId);
    loginResult = result;
    currentLogin = Time::DeviceUtc();
    // A failure of this request is handled like one of the login itself, including the wait that
    // the backend may name.
    backend->Send(
        this, api::GetEntityTokenRequest{},
        [this, callback](const api::EntityToken& token) {
            entity = token.entity;
            InvokeSafe(callback, true);
        },
        [this, callback](const BackendError& error) { OnLoginFailure(error, callback); });
}

void BackendPlayerManager::OnLoginFailure(const BackendError& error, const Done& callback) {
    isLoggingIn = false;
    // An older wait is cleared first, so an error that names none allows the next login at once.
    loginDueAt.reset();
    if (error.retryAfterSeconds > 0)
        loginDueAt = Time::Real() + std::min<double>(error.retryAfterSeconds, LongestLoginWait);
    Log::Error("[{}] {}", error.code, error.message);
    gameController->HandleBannedPlayerError(error);
    InvokeSafe(callback, false);
}

// Linking

void BackendPlayerManager::SignInWithGoogleAndLinkAccount(LinkDone onDone) {
    // The code from the sign-in is left unused, because LinkGameServices requests one of its own.
    signInManager->Login(
        [this, onDone](const std::string& /*serverAuthCode*/) {
            isSignedInWithGoogle = true;
            LinkGameServices(onDone);
        },
        [this, onDone] {
            isSignedInWithGoogle = false;
            InvokeSafe(onDone, false, BackendErrorCode::Unknown);
        },
        false);
}

// Used both after a login through the Google account and when the player asks for the link. The
// flag is taken back on failure, since both callers arrive with it set.
void BackendPlayerManager::LinkGameServices(const LinkDone& onDone) {
    gameServices->RequestAnotherServerAuthCode(Guard(this, [this, onDone](const std::string& code) {
        backend->Send(
            this, api::LinkIdentityRequest{api::IdentityProvider::GameServices, code},
            [onDone](const api::EmptyResult&) {
                Log::Info("Linked the account to game services.");
                InvokeSafe(onDone, true, BackendErrorCode::Success);
            },
            [this, onDone](const BackendError& error) {
                isSignedInWithGoogle = false;
                Log::Error("Linking to game services failed: [{}] {}. {}", error.code,
                           error.message, error.Report());
                InvokeSafe(onDone, false, error.code);
            });
    }));
}

void BackendPlayerManager::SignInWithAppleAndLinkAccount(LinkDone onDone) {
    const auto link = [this, onDone](const std::string& identityToken) {
        isSignedInWithApple = true;
        backend->Send(
            this, api::LinkIdentityRequest{api::IdentityProvider::Apple, identityToken},
            [onDone](const api::EmptyResult&) {
                InvokeSafe(onDone, true, BackendErrorCode::Success);
            },
            [onDone](const BackendError& error) {
                Log::Error("Linking to Apple failed: [{}] {}", error.code, error.message);
                InvokeSafe(onDone, false, error.code);
            });
    };
    // The sign-in ended before the backend was asked, so there is no error code of its own to pass
    // on.
    const auto giveUp = [this, onDone] {
        isSignedInWithApple = false;
        InvokeSafe(onDone, false, BackendErrorCode::Unknown);
    };
    signInManager->Login(link, giveUp, false);
}

// The callback runs on success and on failure alike and is not told which, so it must not conclude
// that the device is unlinked.
void BackendPlayerManager::UnlinkPlayer(std::function<void()> callback) {
    backend->Send(
        this, api::UnlinkDeviceRequest{DeviceUniqueIdentifier()},
        [callback](const api::EmptyResult&) { InvokeSafe(callback); },
        [callback](const BackendError& error) {
            InvokeSafe(callback);
            Log::Error("Failed to unlink player. Error: {}", error.Report());
        });
}

// Names

void BackendPlayerManager::SetPlayerName(const std::string& name, Done callback) {
    if (!IsLoggedIn()) {
        Log::Error("Not logged in. Cannot set playername.");
        return InvokeSafe(callback, false);
    }
    // Names are told apart by when they were chosen, not by when they arrive: the answers of two
    // may come in either order, and a request that was given up may still arrive.
    const DateTime chosenAt = VuskDateTime::UtcNow();
    // The name is checked before it is stored. When the check itself fails, the old name stays and
    // the callback hears false.
    AzureFunctionsHelper::ExecuteFunction<ProfanityFilterResult>(
        this, "VerifyPlayerNameFunction", {{"text", name}},
        [this, name, chosenAt, callback](const ProfanityFilterResult& verdict) {
            OnNameChecked(verdict, name, chosenAt, callback);
        },
        [callback] {
            Log::Error("Profanity filter API check failed.");
            InvokeSafe(callback, false);
        });
}

// There are three outcomes. A name that passes is stored; one that a filter caught is replaced by
// a random name; and a failure without a filter type is no verdict on the name, so the player is
// asked to try again later.
void BackendPlayerManager::OnNameChecked(const ProfanityFilterResult& verdict,
                                         const std::string& name, DateTime chosenAt,
                                         const Done& callback) {
    if (verdict.success) return UpdateDisplayName(name, chosenAt, callback);

    Log::Error("Name update failed to pass the profanity filter! Reason: {}", verdict.filterType);
    if (verdict.filterType != ProfanityFilterType::None)
        return UpdateDisplayName(RandomNames::GetRandomUserName(), chosenAt, callback);
    animationCanvas->TextAPIErrorTryAgainLater();
    InvokeSafe(callback, false);
}

void BackendPlayerManager::UpdateDisplayName(const std::string& name, DateTime chosenAt,
                                             const Done& callback) {
    backend->Send(
        this, api::UpdateDisplayNameRequest{.displayName = name, .chosenAt = chosenAt},
        [this, chosenAt, callback](const api::PlayerProfile& profile) {
            Log::Info("Player name is {}", profile.displayName);
            // The answer to a name chosen later has come first, and holds the newer name.
            const auto saveGame = saveGameManager->GetSaveGame();
            // Say that A is chosen at 10:00 and B at 10:01. If B's answer comes first,
            // nameChosenAt is 10:01, and A's later answer leaves the save game alone. Its callback
            // still hears true, because the backend took the request.
            if (saveGame && chosenAt >= nameChosenAt) {
                nameChosenAt = chosenAt;
                // Taken from the backend's answer rather than from the request, so the save game
                // shows the name that the backend reports.
                saveGame->playerName = profile.displayName;
            }
            InvokeSafe(callback, true);
        },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to change player name: {}", error.Report());
            InvokeSafe(callback, false);
        });
}

// On failure the callback gets "Unknown" as a name to show, and nothing else tells it of the
// error.
void BackendPlayerManager::LoadPlayerProfile(const std::string& playerId,
                                             std::function<void(const std::string&)> onDone) {
    backend->Send(
        this, api::GetPlayerProfileRequest{playerId},
        [onDone](const api::PlayerProfile& profile) { InvokeSafe(onDone, profile.displayName); },
        [this, onDone](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Error loading player profile: {}", error.Report());
            InvokeSafe(onDone, "Unknown");
        });
}

// Stored data and statistics

void BackendPlayerManager::LoadPlayerReadOnlyData(
    std::function<void(const ReadOnlyData&)> callback) {
    backend->Send(
        this, api::GetUserReadOnlyDataRequest{},
        [callback](const api::UserDataResult& result) {
            ReadOnlyData values;
            for (const auto& [key, record] : result.data) values[key] = record.value;
            InvokeSafe(callback, values);
        },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Error while loading player readonly data. {}", error.Report());
            // A failure gives an empty map, which the callback cannot tell from an account without
            // stored data.
            InvokeSafe(callback, ReadOnlyData{});
        });
}

// The backend deletes the account 30 days after it is asked to, so neither the request nor its stop
// is taken for failed while it may yet arrive: each is kept in the save game and goes again with
// its id, also after a restart, until it is answered, in turn with the other kept requests.
void BackendPlayerManager::RequestAccountDeletion(Done callback) {
    // One day asks for the deletion and zero stops it. Both go under the same kind, so
    // ReadPendingDeletion can ask about either at once.
    sentRequests->Add(DeletionKind, {{"days", 1}}, std::move(callback));
}

void BackendPlayerManager::StopAccountDeletion(Done callback) {
    sentRequests->Add(DeletionKind, {{"days", 0}}, std::move(callback));
}

void BackendPlayerManager::SendDeletion(const SentRequest& sent,
                                        const std::function<void(bool)>& settled) {
    // Parameters without "days" read as 0, which stops a deletion rather than asking for one.
    const int days = ReadMember<int>(sent.parameters, "days").value_or(0);
    backend->Send(
        this,
        api::UpdatePlayerStatisticsRequest{{{KeyAccountAwaitingDeletionDays, days}},
                                           sent.requestId},
        [this, days, settled, requestId = sent.requestId](const api::EmptyResult&) {
            Log::Info("Updated stat {} to {}", KeyAccountAwaitingDeletionDays, days);
            // Settled before the deletion is read back, since ReadPendingDeletion leaves the save
            // game alone while a request of this kind is waiting.
            settled(true);
            // A caller from this run learns the outcome directly, and no reading back is needed.
            if (const Done callback = sentRequests->TakeWaiter(requestId)) return callback(true);
            // Nobody waits after a restart. The answer is the first one, and another device that
            // played a copy which kept the request may have stopped the deletion since, or asked
            // for it: the game shows the deletion that the backend holds, unless a later request
            // or stop, which decides, has yet to be answered.
            ReadPendingDeletion(days > 0);
        },
        [this, settled, requestId = sent.requestId](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            // Only a refusal is final. After anything else the waiter is left in place, so that it
            // hears the outcome of a later attempt instead of a premature failure.
            if (!error.IsRefusal()) {
                // The backend may have written it, or may yet: it goes again with its id.
                Log::Warning("The update of stat {} got no answer and goes again: {}",
                             KeyAccountAwaitingDeletionDays, error.Report());
                return settled(false);
            }
            Log::Error("Unable to update stat {}: {}", KeyAccountAwaitingDeletionDays,
                       error.Report());
            // A refusal counts as an answer: the request is settled and does not go again, while
            // its waiter hears false.
            settled(true);
            InvokeSafe(sentRequests->TakeWaiter(requestId), false);
        });
}

// Brings the save game's mark in line with the backend. What was asked for, in isAsked, matters
// only when the reading fails: a request then still sets the mark, and a stop leaves it as it is.
void BackendPlayerManager::ReadPendingDeletion(bool isAsked) {
    const auto show = [this](bool isPending) {
        // Looked up when the answer comes, not when the question is sent, because a new request
        // may have been added in between.
        const auto saveGame = saveGameManager->GetSaveGame();
        if (saveGame && !sentRequests->IsWaiting({DeletionKind}))
            saveGame->isRequestingAccountDeletion = isPending;
    };
    backend->Send(
        this, api::GetPlayerStatisticsRequest{{KeyAccountAwaitingDeletionDays}},
        [show](const api::PlayerStatisticsResult& result) {
            const auto found = std::ranges::find(result.statistics,
                                                 std::string_view(KeyAccountAwaitingDeletionDays),
                                                 &api::StatisticValue::name);
            // A statistic that is missing from the answer means no pending deletion, just as 0
            // does.
            show(found != result.statistics.end() && found->value > 0);
        },
        [this, show, isAsked](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Warning("Unable to read stat {}: {}", KeyAccountAwaitingDeletionDays,
                         error.Report());
            // What was answered is all that is known then.
            if (isAsked) show(true);
        });
}

// Asks whether the backend's copy of the save must be loaded, and whether a deletion is pending.
// The callback's second value is empty when the answer could not be used, which is different from
// false.
void BackendPlayerManager::CheckForceLoadOnlineSave(LoadChecked callback) {
    const std::vector<std::string> names{KeyForceLoadOnlineSave, KeyAccountAwaitingDeletionDays};
    backend->Send(
        this, api::GetPlayerStatisticsRequest{names},
        [this, callback, names](const api::PlayerStatisticsResult& result) {
            Log::Info("Statistics: {}", ToJsonText(result));
            // The backend answers with the statistics asked for, each once. An answer that names
            // another was damaged on its way, and a missing wish would load the backend's copy
            // over the device's newer one.
            std::vector<std::string> named;
            for (const auto& statistic : result.statistics) named.push_back(statistic.name);
            // Sorting puts equal names side by side, which is where adjacent_find looks. An answer
            // that holds the same name twice is therefore rejected, as is one with a name outside
            // the two asked for.
            std::ranges::sort(named);
            if (std::ranges::adjacent_find(named) != named.end() ||
                std::ranges::any_of(named, [&names](const std::string& name) {
                    return std::ranges::find(names, name) == names.end();
                })) {
                Log::Error(
                    "Unable to read statistics: the answer names others than were asked for");
                if (callback) callback(false, std::nullopt);
                return;
            }
            // Keeps a missing statistic apart from one that is 0; the wish to load treats the two
            // differently.
            const auto valueOf = [&result](std::string_view name) -> std::optional<int> {
                const auto found =
                    std::ranges::find(result.statistics, name, &api::StatisticValue::name);
                if (found == result.statistics.end()) return std::nullopt;
                return found->value;
            };
            const auto forced = valueOf(KeyForceLoadOnlineSave);
            // A missing statistic forces the load, and so does 1; a stored 0 does not.
            const bool isForced = !forced || *forced == 1;
            // Uses up the wish, so that the next check finds 0 and keeps the device's copy. A
            // missing statistic is written too, and the callback below does not wait for it.
            if (isForced) WriteStatistic(KeyForceLoadOnlineSave, 0, {});
            if (callback)
                callback(isForced, valueOf(KeyAccountAwaitingDeletionDays).value_or(0) > 0);
        },
        [callback](const BackendError& error) {
            Log::Error("Unable to read statistics: {}", error.Report());
            // A failed reading never forces the load, so the device's save stays in use.
            if (callback) callback(false, std::nullopt);
        });
}

// Sends the value once, without a request id and without keeping it: unlike a deletion, a write
// that fails here is not repeated by this class.
void BackendPlayerManager::WriteStatistic(const std::string& name, int value,
                                          const Done& callback) {
    backend->Send(
        this, api::UpdatePlayerStatisticsRequest{{{name, value}}},
        [name, value, callback](const api::EmptyResult&) {
            Log::Info("Updated stat {} to {}", name, value);
            InvokeSafe(callback, true);
        },
        [this, name, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to update stat {}: {}", name, error.Report());
            InvokeSafe(callback, false);
        });
}

}  // namespace vusk
