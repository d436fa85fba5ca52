#include "server/backend/Accounts.h"

#include "platform/base/Digest.h"
#include "platform/base/Text.h"
#include "server/backend/Content.h"
#include "server/backend/Database.h"

namespace vusk::server::Accounts {
namespace {

constexpr int IdBytes = 8;
constexpr int TicketBytes = 32;
constexpr int SessionHours = 24;
constexpr int DaysUntilDeletion = 30;
constexpr const char* EntityType = "player";

std::string RandomHex(int bytes) {
    return Text::ToUpper(Digest::ToHex(Digest::SecureRandomBytes(bytes)));
}

std::string StoredForm(std::string_view secret) {
    return Digest::ToHex(Digest::Sha256(secret));
}

std::string IdentityDigest(api::IdentityProvider provider, std::string_view credential) {
    const bool isCode = provider != api::IdentityProvider::Device;
    return StoredForm(isCode ? credential.substr(0, credential.find('#')) : credential);
}

}  // namespace

std::string Create(Call& call) {
    std::string id = RandomHex(IdBytes);
    call.database.Run("INSERT INTO players (id, entity_id) VALUES (?, ?)", id, RandomHex(IdBytes));
    for (const auto& [currency, amount] : call.content.StartingBalances())
        call.database.Run("INSERT INTO balances VALUES (?, ?, ?)", id, currency, amount);
    return id;
}

std::optional<api::PlayerProfile> FindProfile(Call& call, const std::string& playerId) {
    const auto name = call.database.Text("SELECT display_name FROM players WHERE id = ?", playerId);
    return name ? std::optional(api::PlayerProfile{playerId, *name}) : std::nullopt;
}

std::optional<std::string> FindOwner(Call& call, api::IdentityProvider provider,
                                     std::string_view credential) {
    return call.database.Text("SELECT player FROM identities WHERE provider = ? AND digest = ?",
                              provider, IdentityDigest(provider, credential));
}

void Link(Call& call, api::IdentityProvider provider, std::string_view credential) {
    call.database.Run("INSERT INTO identities VALUES (?, ?, ?)", provider,
                      IdentityDigest(provider, credential), call.playerId);
}

void Unlink(Call& call, api::IdentityProvider provider, std::string_view credential) {
    call.database.Run("DELETE FROM identities WHERE provider = ? AND digest = ? AND player = ?",
                      provider, IdentityDigest(provider, credential), call.playerId);
}

api::EntityToken BeginSession(Call& call) {
    const auto entityId =
        call.database.Text("SELECT entity_id FROM players WHERE id = ?", call.playerId);
    api::EntityToken session{.entity = {entityId.value(), EntityType},
                             .token = RandomHex(TicketBytes),
                             .expiration = call.now.AddHours(SessionHours)};
    call.database.Run("DELETE FROM sessions WHERE expires <= ?", call.now);
    call.database.Run("INSERT INTO sessions VALUES (?, ?, ?)", StoredForm(session.token),
                      call.playerId, session.expiration);
    return session;
}

std::optional<BackendError> ResumeSession(Call& call, const std::string& ticket) {
    auto row = call.database.Query(
        "SELECT id, entity_id, expires FROM sessions JOIN players ON id = player "
        "WHERE digest = ? AND expires > ?",
        StoredForm(ticket), call.now);
    if (!row.executeStep()) return UnknownSession();

    call.playerId = row.getColumn(0).getString();
    call.session = {{row.getColumn(1).getString(), EntityType}, ticket, ReadTime(row.getColumn(2))};
    return FindBan(call, call.playerId, BackendErrorCode::AccountBanned);
}

std::optional<std::string> FindSessionPlayer(Call& call, std::string_view ticket) {
    return call.database.Text(
        "SELECT player FROM sessions JOIN players ON id = player WHERE digest = ? AND expires > ?",
        StoredForm(ticket), call.now);
}

BackendError UnknownSession() {
    return {BackendErrorCode::SessionExpired, "The session ticket has expired or is unknown"};
}

std::optional<BackendError> FindBan(Call& call, const std::string& subject, BackendErrorCode code) {
    auto row = call.database.Query(
        "SELECT reason, until FROM bans WHERE subject = ? AND (until IS NULL OR until > ?)",
        subject, call.now);
    if (!row.executeStep()) return std::nullopt;

    const auto until = ReadTime(row.getColumn(1));
    BackendError ban{code, code == BackendErrorCode::AddressBanned ? "This address is banned"
                                                                   : "This account is banned"};
    ban.details[row.getColumn(0).getString()] = {until ? until->ToString() : "Indefinite"};
    return ban;
}

void DeleteOverdue(Call& call) {
    call.database.Run(
        "DELETE FROM players WHERE id IN (SELECT player FROM statistics "
        "WHERE name = 'AccountAwaitingDeletionDays' AND value > 0 AND updated <= ?)",
        call.now.AddDays(-DaysUntilDeletion));
}

}  // namespace vusk::server::Accounts
