#include "server/backend/BackendAdmin.h"

#include "server/backend/Accounts.h"
#include "server/backend/BackendService.h"
#include "server/backend/Database.h"
#include "server/backend/PlayerData.h"
#include "server/backend/Possessions.h"
#include "server/backend/Statistics.h"

namespace vusk::server {
namespace {

void ActAs(BackendService& backend, const std::string& playerId,
           const std::function<void(Call&)>& work) {
    backend.Transact([&](Call& call) {
        call.playerId = playerId;
        work(call);
        return true;
    });
}

void Act(BackendService& backend, const std::function<void(Call&)>& work) {
    ActAs(backend, {}, work);
}

}  // namespace

std::vector<std::string> BackendAdmin::PlayerIds() {
    std::vector<std::string> ids;
    Act(backend, [&](Call& call) {
        auto rows = call.database.Query("SELECT id FROM players ORDER BY rowid");
        while (rows.executeStep()) ids.push_back(rows.getColumn(0).getString());
    });
    return ids;
}

std::string BackendAdmin::PlayerOfDevice(const std::string& deviceId) {
    std::optional<std::string> owner;
    Act(backend, [&](Call& call) {
        owner = Accounts::FindOwner(call, api::IdentityProvider::Device, deviceId);
        if (owner) return;
        owner = call.playerId = Accounts::Create(call);
        Accounts::Link(call, api::IdentityProvider::Device, deviceId);
    });
    return *owner;
}

void BackendAdmin::Ban(const std::string& playerIdOrAddress, std::optional<DateTime> until) {
    Act(backend, [&](Call& call) {
        call.database.Run("INSERT OR REPLACE INTO bans VALUES (?, 'Banned by an operator', ?)",
                          playerIdOrAddress, until);
    });
}

void BackendAdmin::Unban(const std::string& playerIdOrAddress) {
    Act(backend, [&](Call& call) {
        call.database.Run("DELETE FROM bans WHERE subject = ?", playerIdOrAddress);
    });
}

void BackendAdmin::ExpireTokens() {
    Act(backend, [](Call& call) { call.database.Run("DELETE FROM sessions"); });
}

void BackendAdmin::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    Act(backend, [&](Call& call) {
        call.database.Run("INSERT OR REPLACE INTO title_data VALUES (?, ?)", key, value);
    });
}

void BackendAdmin::PostNews(const api::TitleNewsItem& item, const std::string& language) {
    Act(backend, [&](Call& call) {
        // Another language of the same moment is a translation, not a second article.
        NewsArticle article{.timestamp = item.timestamp};
        const auto stored =
            call.database.Text("SELECT article FROM news WHERE time = ?", item.timestamp);
        if (stored) static_cast<void>(FromJsonText(*stored, article));
        article.titles[language] = item.title;
        article.bodies[language] = item.body;
        call.database.Run("INSERT OR REPLACE INTO news VALUES (?, ?)", item.timestamp,
                          ToJsonText(article));
    });
}

api::UserInventory BackendAdmin::Inventory(const std::string& playerId) {
    api::UserInventory inventory;
    ActAs(backend, playerId, [&](Call& call) { inventory = Possessions::Read(call); });
    return inventory;
}

int BackendAdmin::Balance(const std::string& playerId, const std::string& currencyCode) {
    return Inventory(playerId).virtualCurrency.ValueOr(currencyCode);
}

void BackendAdmin::GrantCurrency(const std::string& playerId, const std::string& currencyCode,
                                 int amount) {
    ActAs(backend, playerId, [&](Call& call) { Possessions::Deposit(call, currencyCode, amount); });
}

void BackendAdmin::GrantItem(const std::string& playerId, const std::string& itemId) {
    ActAs(backend, playerId, [&](Call& call) { Possessions::AddDurableItem(call, itemId); });
}

std::optional<std::string> BackendAdmin::UserData(const std::string& playerId,
                                                  const std::string& key) {
    std::optional<std::string> value;
    ActAs(backend, playerId,
          [&](Call& call) { value = PlayerData::Get(call, PlayerData::Scope::ReadWrite, key); });
    return value;
}

void BackendAdmin::SetUserData(const std::string& playerId, const std::string& key,
                               const std::string& value) {
    ActAs(backend, playerId,
          [&](Call& call) { PlayerData::Set(call, PlayerData::Scope::ReadWrite, key, value); });
}

void BackendAdmin::SetReadOnlyData(const std::string& playerId, const std::string& key,
                                   const std::string& value) {
    ActAs(backend, playerId,
          [&](Call& call) { PlayerData::Set(call, PlayerData::Scope::ReadOnly, key, value); });
}

std::optional<std::string> BackendAdmin::HiddenData(const std::string& playerId,
                                                    const std::string& key) {
    std::optional<std::string> value;
    ActAs(backend, playerId,
          [&](Call& call) { value = PlayerData::Get(call, PlayerData::Scope::Hidden, key); });
    return value;
}

std::optional<int> BackendAdmin::Statistic(const std::string& playerId, const std::string& name) {
    std::optional<int> value;
    ActAs(backend, playerId, [&](Call& call) {
        for (const auto& statistic : Statistics::GetAll(call))
            if (statistic.name == name) value = statistic.value;
    });
    return value;
}

void BackendAdmin::SetStatistic(const std::string& playerId, const std::string& name, int value) {
    ActAs(backend, playerId, [&](Call& call) { Statistics::Set(call, {name, value}); });
}

std::vector<BackendAdmin::PlayerEvent> BackendAdmin::Events(const std::string& playerId) {
    std::vector<PlayerEvent> events;
    Act(backend, [&](Call& call) {
        auto rows = call.database.Query(
            "SELECT name, body FROM events WHERE player = ? ORDER BY id", playerId);
        while (rows.executeStep())
            events.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString()});
    });
    return events;
}

std::optional<std::int64_t> BackendAdmin::LeagueScore(const std::string& playerId,
                                                      const std::string& instanceId) {
    std::optional<std::int64_t> score;
    Act(backend, [&](Call& call) {
        auto rows = call.database.Query(
            "SELECT score FROM league_members WHERE instance = ? AND player = ?", instanceId,
            playerId);
        if (rows.executeStep()) score = rows.getColumn(0).getInt64();
    });
    return score;
}

}  // namespace vusk::server
