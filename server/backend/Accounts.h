#pragma once

#include "platform/net/BackendRequests.h"
#include "server/backend/Call.h"

/// Who the players are, how they prove it, and who is kept out.
namespace vusk::server::Accounts {

/// The address of a request that did not come over a socket.
inline constexpr const char* LocalAddress = "127.0.0.1";

/// The new player's id.
std::string Create(Call& call);
std::optional<api::PlayerProfile> FindProfile(Call& call, const std::string& playerId);

/// The player whom that credential logs in.
std::optional<std::string> FindOwner(Call& call, api::IdentityProvider provider,
                                     std::string_view credential);
/// These concern the calling player.
void Link(Call& call, api::IdentityProvider provider, std::string_view credential);
void Unlink(Call& call, api::IdentityProvider provider, std::string_view credential);
api::EntityToken BeginSession(Call& call);

/// Makes the call that of the ticket's player, or says why not.
std::optional<BackendError> ResumeSession(Call& call, const std::string& ticket);
/// The player whose session the ticket is, while it lasts; it reads nothing but the sessions.
std::optional<std::string> FindSessionPlayer(Call& call, std::string_view ticket);
/// Why a call is refused whose ticket no login gave, or whose session has ended.
BackendError UnknownSession();

/// A ban in force on a player id or an address, as the error of that code.
std::optional<BackendError> FindBan(Call& call, const std::string& subject, BackendErrorCode code);

/// Removes, with all they own, the players whose request for deletion has stood long enough.
void DeleteOverdue(Call& call);

}  // namespace vusk::server::Accounts
