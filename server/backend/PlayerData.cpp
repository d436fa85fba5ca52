#include "server/backend/PlayerData.h"

#include "server/backend/Database.h"

namespace vusk::server::PlayerData {

std::optional<std::string> Get(Call& call, Scope scope, const std::string& key) {
    return call.database.Text(
        "SELECT value FROM player_data WHERE player = ? AND scope = ? AND key = ?", call.playerId,
        scope, key);
}

void Set(Call& call, Scope scope, const std::string& key, const std::string& value) {
    call.database.Run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?, ?, ?)", call.playerId,
                      scope, key, call.now, value);
}

std::map<std::string, std::size_t> Sizes(Call& call, Scope scope) {
    auto rows = call.database.Query(
        "SELECT key, length(CAST(value AS BLOB)) FROM player_data WHERE player = ? AND scope = ?",
        call.playerId, scope);
    std::map<std::string, std::size_t> sizes;
    while (rows.executeStep())
        sizes.emplace(rows.getColumn(0).getString(),
                      static_cast<std::size_t>(rows.getColumn(1).getInt64()));
    return sizes;
}

}  // namespace vusk::server::PlayerData
