#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/BackendCatalog.h"
#include "progression/leagues/LeagueRecords.h"
#include "progression/mastery/MasteryVerifyConfiguration.h"

namespace vusk::server {

/// A piece of news in several languages.
struct NewsArticle {
    DateTime timestamp;
    /// By language code. English stands in for a language that is missing.
    std::map<std::string, std::string> titles;
    std::map<std::string, std::string> bodies;

    void MapJson(JsonFields& field);
};

/// What the backend is configured with: the files of "content/backend" and "content/title_data",
/// and the documents that the build generates from the game's tables. Each is read at first use, so
/// that the server starts at once. One that is missing or broken throws: the call then fails with a
/// 500, which a game retries, where a refusal would cost it the reward. Calls that only read ask it
/// at once, on several threads; what it has read it keeps unchanged, so what it answers stays
/// valid.
class Content {
public:
    using Texts = std::map<std::string, std::string>;

    explicit Content(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    /// Null for a version that does not exist.
    const BackendCatalog* FindCatalog(const std::string& version);
    const ShopBundlesStore* FindStore(std::string_view id);
    const MasteryVerifyConfiguration& Mastery();
    /// What each rank of each league pays.
    const RewardsConfiguration& LeagueRewards();

    /// The files' keys, and over them those that other services supply.
    Texts TitleData();
    void SupplyTitleData(const Texts& values);

    const std::vector<NewsArticle>& News();
    /// Every currency that a player can hold, with what a new player has of it.
    const api::CurrencyAmounts& StartingBalances();
    /// Words that no player name may contain, by the reason.
    const std::map<std::string, std::vector<std::string>>& BlockedWords();
    /// A file of "content/backend/downloads".
    static std::optional<std::string> Download(std::string_view key);

private:
    std::mutex reading;
    std::string baseUrl;
    Texts suppliedTitleData;

    std::optional<Texts> titleData;
    std::map<std::string, std::optional<BackendCatalog>> catalogs;
    std::optional<std::vector<ShopBundlesStore>> stores;
    std::optional<MasteryVerifyConfiguration> mastery;
    std::optional<RewardsConfiguration> leagueRewards;
    std::optional<std::vector<NewsArticle>> news;
    std::optional<api::CurrencyAmounts> startingBalances;
    std::optional<std::map<std::string, std::vector<std::string>>> blockedWords;
};

}  // namespace vusk::server
