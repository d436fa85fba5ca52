/*
 * Handles login, the identities linked to an account, and the profile's name and language. Login
 * is where a call gets its player: it finds or creates the account for a credential, stores the id
 * in `call.playerId` and only then begins a session. The other handlers that change an account
 * take that id from the call as already settled. Refusals are returned as BackendError values, and
 * inputs are checked before anything is written for them.
 */
#include <algorithm>
#include <optional>

#include "server/backend/Accounts.h"
#include "server/backend/Database.h"
#include "server/backend/NameFilter.h"
#include "server/backend/Operations.h"
#include "server/backend/PlayerData.h"

namespace vusk::server {
namespace {

using api::IdentityProvider;

// Counted in bytes, not in characters.
constexpr std::size_t LongestCredential = 4096;
/// When the player chose the name that the backend holds.
constexpr const char* NameChosenAtKey = "displayNameChosenAt";

std::optional<BackendError> CheckCredential(IdentityProvider provider,
                                            std::string_view credential) {
    // The range test relies on Device being the first and Apple the last enumerator; a provider
    // added outside of them would be refused here.
    if (provider < IdentityProvider::Device || provider > IdentityProvider::Apple)
        return Invalid("There is no such identity provider");
    // A leading '#' is refused for every provider, under the same message as a blank or overlong
    // credential.
    if (Text::IsBlank(credential) || credential.starts_with('#') ||
        credential.size() > LongestCredential)
        return Invalid("The credential is missing or too long");
    return std::nullopt;
}

Outcome<api::LoginResult> Login(Call& call, const api::LoginRequest& request) {
    if (auto error = CheckCredential(request.provider, request.credential)) return *error;
    // Comes before the search for the owner, so that an account deleted here is no longer found by
    // this login.
    Accounts::DeleteOverdue(call);

    // Three ways on: a known identity logs in, an unknown one gets a new account if the request
    // asks for it and the call may make one, and otherwise the login fails without creating
    // anything.
    if (const auto owner = Accounts::FindOwner(call, request.provider, request.credential)) {
        call.playerId = *owner;
    } else if (request.createAccount && !call.mayMakeAccount) {
        BackendError refusal{BackendErrorCode::TryAgainLater,
                             fmt::format("No account has that identity, and this address has made "
                                         "as many as it may for now; try again in {} s",
                                         call.secondsUntilAccount)};
        // The wait is given as a number besides the text, so that a client need not parse the
        // message.
        refusal.retryAfterSeconds = call.secondsUntilAccount;
        return refusal;
    } else if (request.createAccount) {
        // The id has to be in the call before Link, which is given no player of its own.
        call.playerId = Accounts::Create(call);
        Accounts::Link(call, request.provider, request.credential);
    } else {
        return BackendError{BackendErrorCode::AccountNotFound, "No account has that identity"};
    }
    // Checked before the login time is written and a session begun, so a banned player's attempt
    // leaves neither behind.
    if (auto ban = Accounts::FindBan(call, call.playerId, BackendErrorCode::AccountBanned))
        return *ban;

    // Read before the update below overwrites it. The answer thus reports the previous login, and
    // an account that has none counts as newly created.
    const auto lastLogin =
        call.database.Number("SELECT last_login FROM players WHERE id = ?", call.playerId);
    call.database.Run("UPDATE players SET last_login = ? WHERE id = ?", call.now, call.playerId);
    return api::LoginResult{
        .playerId = call.playerId,
        .newlyCreated = !lastLogin,
        .lastLoginTime = lastLogin ? std::optional(DateTime::FromTicks(*lastLogin)) : std::nullopt,
        .entityToken = Accounts::BeginSession(call),
        .playerProfile = Accounts::FindProfile(call, call.playerId).value(),
    };
}

Outcome<api::EntityToken> GetEntityToken(Call& call,
                                         const api::GetEntityTokenRequest& /*request*/) {
    // Hands back the session that the call already runs under; no new one is begun.
    return call.session;
}

Outcome<api::EmptyResult> LinkIdentity(Call& call, const api::LinkIdentityRequest& request) {
    if (auto error = CheckCredential(request.provider, request.credential)) return *error;

    const auto owner = Accounts::FindOwner(call, request.provider, request.credential);
    // Linking the same identity again succeeds without a change, so a repeated request does no
    // harm. An identity without an owner compares unequal and goes on.
    if (owner == call.playerId) return api::EmptyResult{};
    if (owner)
        return BackendError{BackendErrorCode::IdentityAlreadyClaimed,
                            "That identity is linked to another account"};
    // An account holds at most one identity of each provider. This one is known to be free by now,
    // so a row found here is a different identity of the same provider.
    if (call.database.Number("SELECT 1 FROM identities WHERE player = ? AND provider = ?",
                             call.playerId, request.provider))
        return BackendError{BackendErrorCode::AccountAlreadyLinked,
                            "This account is linked to another identity of that provider"};
    Accounts::Link(call, request.provider, request.credential);
    return api::EmptyResult{};
}

Outcome<api::EmptyResult> UnlinkDevice(Call& call, const api::UnlinkDeviceRequest& request) {
    // A device that nobody has linked has no owner and compares unequal too, so it gets the same
    // answer as one of another account.
    if (Accounts::FindOwner(call, IdentityProvider::Device, request.deviceId) != call.playerId)
        return BackendError{BackendErrorCode::NotFound,
                            "That device is not linked to this account"};
    Accounts::Unlink(call, IdentityProvider::Device, request.deviceId);
    return api::EmptyResult{};
}

Outcome<api::PlayerProfile> GetPlayerProfile(Call& call,
                                             const api::GetPlayerProfileRequest& request) {
    if (auto profile = Accounts::FindProfile(call, request.playerId)) return *profile;
    return BackendError{BackendErrorCode::AccountNotFound, "There is no such player"};
}

Outcome<api::PlayerProfile> UpdateDisplayName(Call& call,
                                              const api::UpdateDisplayNameRequest& request) {
    // Trimmed first, so that the length check, the filter and the stored name all see the same
    // text.
    const std::string name(Text::Trim(request.displayName));
    if (!NameFilter::IsWellFormed(name))
        return Invalid(fmt::format("A name has {} to {} characters and no control characters",
                                   NameFilter::Shortest, NameFilter::Longest));
    if (NameFilter::FindObjection(call.content, name)) return Invalid("That name is not allowed");
    // A name that arrives after one chosen later is answered with the later one, and not taken.
    // The time comes from the phone: one that runs ahead is taken as now, or its name would hold
    // off every later one until the phone's time had passed.
    const auto chosenAt =
        request.chosenAt ? std::optional{std::min(*request.chosenAt, call.now)} : std::nullopt;
    // The time is kept in the hidden scope, beside the name and not in the players row, and must
    // be written or removed together with the name.
    const auto held = PlayerData::Get(call, PlayerData::Scope::Hidden, NameChosenAtKey);
    const auto heldChosenAt = held ? DateTime::Parse(*held) : std::nullopt;
    // If the held name was chosen at 12:00, one chosen at 11:00 is dropped and the caller gets the
    // held profile as a success. An equal time passes, so the same request sent twice ends the
    // same way.
    if (chosenAt && heldChosenAt && *chosenAt < *heldChosenAt)
        return Accounts::FindProfile(call, call.playerId).value();

    call.database.Run("UPDATE players SET display_name = ? WHERE id = ?", name, call.playerId);
    // A name without a time also removes the held time, which belonged to the name just replaced.
    // The next name that has a time is then taken whatever that time is.
    if (chosenAt)
        PlayerData::Set(call, PlayerData::Scope::Hidden, NameChosenAtKey, chosenAt->ToString());
    else
        call.database.Run("DELETE FROM player_data WHERE player = ? AND scope = ? AND key = ?",
                          call.playerId, PlayerData::Scope::Hidden, NameChosenAtKey);
    return api::PlayerProfile{call.playerId, name};
}

Outcome<api::EmptyResult> SetProfileLanguage(Call& call,
                                             const api::SetProfileLanguageRequest& request) {
    if (!IsName(request.language)) return Invalid("The language is missing or too long");
    call.database.Run("UPDATE players SET language = ? WHERE id = ?", request.language,
                      call.playerId);
    return api::EmptyResult{};
}

}  // namespace

// The two operations marked Reads are the ones whose handlers write nothing themselves; a handler
// that starts to write must lose the mark.
void AddAccountOperations(Operations& operations) {
    operations.Add<api::LoginRequest>(Login);
    operations.Add<api::GetEntityTokenRequest>(GetEntityToken, Operations::Access::Reads);
    operations.Add<api::LinkIdentityRequest>(LinkIdentity);
    operations.Add<api::UnlinkDeviceRequest>(UnlinkDevice);
    operations.Add<api::GetPlayerProfileRequest>(GetPlayerProfile, Operations::Access::Reads);
    operations.Add<api::UpdateDisplayNameRequest>(UpdateDisplayName);
    operations.Add<api::SetProfileLanguageRequest>(SetProfileLanguage);
}

}  // namespace vusk::server
