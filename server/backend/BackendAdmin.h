#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/BackendRecords.h"

namespace vusk::server {

class BackendService;

/// What an operator could do in a hosted backend's console. No request reaches it; tests get it
/// from `LocalServer::Admin()`. All that it changes survives a restart.
class BackendAdmin {
public:
    struct PlayerEvent {
        std::string name;
        /// JSON.
        std::string body;
    };

    explicit BackendAdmin(BackendService& backend) : backend(backend) {}

    /// Oldest first.
    std::vector<std::string> PlayerIds();
    /// The player whom that device logs in. One is made if there is none, and their first login
    /// still counts as the one that created them.
    std::string PlayerOfDevice(const std::string& deviceId);

    /// Without an end, for good.
    void Ban(const std::string& playerIdOrAddress, std::optional<DateTime> until = {});
    void Unban(const std::string& playerIdOrAddress);
    void ExpireTokens();

    /// Holds over the shipped value; none hides the key.
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    void PostNews(const api::TitleNewsItem& item, const std::string& language = "en");

    api::UserInventory Inventory(const std::string& playerId);
    int Balance(const std::string& playerId, const std::string& currencyCode);
    void GrantCurrency(const std::string& playerId, const std::string& currencyCode, int amount);
    void GrantItem(const std::string& playerId, const std::string& itemId);

    std::optional<std::string> UserData(const std::string& playerId, const std::string& key);
    void SetUserData(const std::string& playerId, const std::string& key, const std::string& value);
    void SetReadOnlyData(const std::string& playerId, const std::string& key,
                         const std::string& value);
    /// What the cloud functions keep for the player and the game never reads.
    std::optional<std::string> HiddenData(const std::string& playerId, const std::string& key);

    std::optional<int> Statistic(const std::string& playerId, const std::string& name);
    void SetStatistic(const std::string& playerId, const std::string& name, int value);

    /// Oldest first.
    std::vector<PlayerEvent> Events(const std::string& playerId);

    /// The coins that the player has in that league or ranking; none when he is not in it.
    std::optional<std::int64_t> LeagueScore(const std::string& playerId,
                                            const std::string& instanceId);

private:
    BackendService& backend;
};

}  // namespace vusk::server
