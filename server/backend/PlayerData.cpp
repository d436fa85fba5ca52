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

}  // namespace vusk::server::PlayerData
