/*
 * Translates league calls into named cloud functions and hands the typed answer or the failure
 * back to the caller's callbacks. The ranking calls build one request per table with
 * CreateRequest, which joins the score with a public profile and a hash, and send them together
 * through SendRequests. The two grant calls also tell the currencies when a grant leaves and when
 * it is answered or has failed. The profile reads the save game received through the subscription
 * made in Initialize; until one arrives, fallback values stand in for it.
 */
#include "progression/leagues/BackendLeagueClient.h"

#include "backend/account/IPlayerManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "progression/achievements/AchievementController.h"
#include "progression/mastery/MasteryController.h"
#include "progression/profile/PlayerTitleController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

constexpr const char* RankPlayerFunction = "RankPlayerMultiFunction";
constexpr const char* GlobalArea = "Global";
constexpr int LatestVersion = 1;

// Wraps both callbacks with a check, so a caller may leave out either one and the answer is then
// simply dropped.
template <class Record>
void Execute(const Owner* owner, const std::string& name, Json parameters,
             ILeagueClient::Success<Record> onSuccess, ILeagueClient::Failure onFailure) {
    AzureFunctionsHelper::ExecuteFunction<Record>(
        owner, name, std::move(parameters),
        [onSuccess = std::move(onSuccess)](const Record& record) {
            if (onSuccess) onSuccess(record);
        },
        [onFailure = std::move(onFailure)] {
            if (onFailure) onFailure();
        });
}

}  // namespace

// GetAchievements drops these tasks while the title data flag is true, which is also its default.
// A task that is to be held back under the same flag has to be listed here.
const std::vector<AchievementTask> BackendLeagueClient::NewerAchievements{
    AchievementTask::WeatherSunXOps,   AchievementTask::WeatherHeatXOps,
    AchievementTask::WeatherRainXOps,  AchievementTask::WeatherThunderXOps,
    AchievementTask::WeatherStormXOps, AchievementTask::WeatherIceXOps,
    AchievementTask::WeatherFogXOps,   AchievementTask::ResourceXCoins,
    AchievementTask::UpgradeXVehicles};

void BackendLeagueClient::Initialize() {
    // Sharing ownership keeps the save game alive for later profiles until the next load replaces
    // it.
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

void BackendLeagueClient::GetRanking(const std::string& leagueInstanceId,
                                     Success<LeagueRanking> onSuccess, Failure onFailure) {
    Execute<LeagueRanking>(this, "GetRankingFunction", {{"leagueInstanceId", leagueInstanceId}},
                           std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::RankPlayerDailyAndWeekly(HighscoreRegion region,
                                                   HighscoreCategory category, std::int64_t score,
                                                   Vector2d coords,
                                                   Success<std::vector<LeagueRanking>> onSuccess,
                                                   Failure onFailure) {
    const std::string area = EnumName(region);
    // Version 0 gives both categories their plain names, such as "Coins_Daily" and "Coins_Weekly",
    // without the "V2_" prefix.
    SendRequests(
        {CreateRequest(area, category, HighscoreUpdateDuration::Daily, score, coords, 0, true),
         CreateRequest(area, category, HighscoreUpdateDuration::Weekly, score, coords, 0, true)},
        std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::RankPlayerLeaguesAndRanking(const std::string& country,
                                                      HighscoreRegion region, std::int64_t score,
                                                      Vector2d coords, int version,
                                                      Success<std::vector<LeagueRanking>> onSuccess,
                                                      Failure onFailure) {
    // Settles the version before it shapes the category names below, so that both Coins requests
    // use the same one.
    version = ValidVersion(version);
    const std::string area = EnumName(region);
    using enum HighscoreCategory;
    using enum HighscoreUpdateDuration;
    // The two Coins tables belong to the region and follow the given version. The two Rank tables
    // always use LatestVersion and do not ask for the ranking in return. With version 0 the
    // categories are "Coins_Daily", "Coins_Weekly" and twice "V2_Rank_Weekly"; only the area,
    // country or "Global", tells the last two apart.
    SendRequests({CreateRequest(area, Coins, Daily, score, coords, version, true),
                  CreateRequest(area, Coins, Weekly, score, coords, version, true),
                  CreateRequest(country, Rank, Weekly, score, coords, LatestVersion, false),
                  CreateRequest(GlobalArea, Rank, Weekly, score, coords, LatestVersion, false)},
                 std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::GetGeoRanking(double radiusInMeters, HighscoreRegion region,
                                        HighscoreCategory category,
                                        HighscoreUpdateDuration updateDuration, int version,
                                        Success<GeoRanking> onSuccess, Failure onFailure) {
    // The category text depends on the version, so an unknown one is replaced first: 7 logs a
    // warning and asks for the "V2_" table.
    version = ValidVersion(version);
    Execute<GeoRanking>(this, "GetGeoRankingFunction",
                        {{"area", EnumName(region)},
                         {"category", GetCombinedCategoryNew(category, updateDuration, version)},
                         {"radius", radiusInMeters}},
                        std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::GetPlayerInfo(const std::string& playerId, Success<PlayerInfo> onSuccess,
                                        Failure onFailure) {
    Execute<PlayerInfo>(this, "GetPlayerInfoFunction", {{"playerId", playerId}},
                        std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::GetPlayerInfos(const std::vector<std::string>& playerIds,
                                         Success<std::vector<PlayerInfo>> onSuccess,
                                         Failure onFailure) {
    Execute<std::vector<PlayerInfo>>(this, "GetPlayerInfosFunction", {{"playerIds", playerIds}},
                                     std::move(onSuccess), std::move(onFailure));
}

void BackendLeagueClient::GrantPendingRewards(Success<std::vector<GrantedReward>> onSuccess,
                                              Failure onFailure) {
    // Must come before the call, so that no answer can be reported for a grant that was not yet
    // announced.
    OnGrantSent();
    Execute<std::vector<GrantedReward>>(
        this, "GrantPendingRewardsFunction", Json::object(),
        [this, onSuccess = std::move(onSuccess)](const std::vector<GrantedReward>& granted) {
            // Comes before the caller's handler, which therefore runs when this grant is no longer
            // marked as travelling.
            OnGrantAnswered();
            if (onSuccess) onSuccess(granted);
        },
        [this, onFailure = std::move(onFailure)] {
            // A failure has to end the mark as well, or the currencies would go on waiting for
            // this grant.
            OnGrantAnswered();
            if (onFailure) onFailure();
        });
}

// Works like GrantPendingRewards for a single reason, but its failure callback also receives
// isRefused, which is passed on unchanged.
void BackendLeagueClient::GrantPendingRewardsByReasonId(const std::string& reasonId,
                                                        Success<GrantedRewardsInfo> onSuccess,
                                                        Unanswered onFailure) {
    OnGrantSent();
    // The backend pays a league's rewards once, so the grant needs no id of its own.
    AzureFunctionsHelper::ExecuteFunctionOnce<GrantedRewardsInfo>(
        this, "GrantPendingRewardFunction", {{"reasonId", reasonId}}, {},
        [this, onSuccess = std::move(onSuccess)](const GrantedRewardsInfo& info) {
            OnGrantAnswered();
            if (onSuccess) onSuccess(info);
        },
        [this, onFailure = std::move(onFailure)](bool isRefused) {
            OnGrantAnswered();
            if (onFailure) onFailure(isRefused);
        });
}

// The backend settles the leagues that have ended when it grants, so a grant may pay rewards that
// the game has not been shown, in any currency. While it travels, no balance can tell whether it
// holds them.
void BackendLeagueClient::OnGrantSent() {
    // Skips RealMoney just as OnGrantAnswered does. The two loops must cover the same currencies,
    // so that each announced grant is also closed.
    for (const CurrencyType currency : EnumValues<CurrencyType>())
        if (currency != CurrencyType::RealMoney) virtualCurrencies->OnGrantSent(currency);
}

void BackendLeagueClient::OnGrantAnswered() {
    for (const CurrencyType currency : EnumValues<CurrencyType>())
        if (currency != CurrencyType::RealMoney) virtualCurrencies->OnGrantAnswered(currency);
}

// Version 1 is the one with the "V2_" prefix: Coins, Daily and 1 give "V2_Coins_Daily", while 0
// gives "Coins_Daily". ParseLeagueDuration and HighscoreController search these names for words,
// so a change of format affects them too.
std::string BackendLeagueClient::GetCombinedCategoryNew(HighscoreCategory category,
                                                        HighscoreUpdateDuration updateDuration,
                                                        int leagueVersion) {
    return leagueVersion == 1
               ? fmt::format("V2_{}_{}", EnumName(category), EnumName(updateDuration))
               : fmt::format("{}_{}", EnumName(category), EnumName(updateDuration));
}

// Gives the same name as GetCombinedCategoryNew does for version 0.
std::string BackendLeagueClient::GetCombinedCategory(HighscoreCategory category,
                                                     HighscoreUpdateDuration updateDuration) {
    return fmt::format("{}_{}", EnumName(category), EnumName(updateDuration));
}

// Reads the duration back out of the category text, ignoring case, so names with and without the
// prefix both work: "V2_Coins_Daily" gives Daily. Any category without "daily" counts as Weekly,
// even an empty one, whereas a null info is logged and gives Daily.
HighscoreUpdateDuration BackendLeagueClient::ParseLeagueDuration(const LeagueInfo* leagueInfo) {
    if (!leagueInfo) {
        Log::Error("leagueInfo == null. Cannot deduce leage duration");
        return HighscoreUpdateDuration::Daily;
    }
    return Text::Contains(Text::ToLower(leagueInfo->category), "daily")
               ? HighscoreUpdateDuration::Daily
               : HighscoreUpdateDuration::Weekly;
}

// Passes 0 and 1 through; anything else, such as -1 or 2, is logged and becomes 1.
int BackendLeagueClient::ValidVersion(int version) {
    if (version == 0 || version == 1) return version;
    Log::Warning("League version {} invalid. Ranking against latest version of league system.",
                 version);
    return LatestVersion;
}

// The whole list travels as one "request" parameter, so a single call and a single answer cover
// all its tables.
void BackendLeagueClient::SendRequests(const std::vector<RankPlayerRequest>& requests,
                                       Success<std::vector<LeagueRanking>> onSuccess,
                                       Failure onFailure) {
    Execute<std::vector<LeagueRanking>>(this, RankPlayerFunction, {{"request", ToJson(requests)}},
                                        std::move(onSuccess), std::move(onFailure));
}

RankPlayerRequest BackendLeagueClient::CreateRequest(
    const std::string& area, HighscoreCategory category, HighscoreUpdateDuration updateDuration,
    std::int64_t score, Vector2d coords, int leagueVersion, bool includeRankingResults) const {
    // Coordinates hold the latitude in x and the longitude in y, hence the crossed assignment.
    RankPlayerRequest request{
        .score = score,
        .category = GetCombinedCategoryNew(category, updateDuration, leagueVersion),
        .area = area,
        .geolocation = {.longitude = coords.y, .latitude = coords.x},
        .returnRanking = includeRankingResults};

    // Creates the profile inside the request and refers to it there, so everything set below lands
    // in the request itself.
    PlayerInfoCustomData& profile = request.playerInfo.customData.emplace();
    if (saveGame) {
        profile.avatar = saveGame->avatar.ToList();
        profile.homeBaseTwoLetterCode = saveGame->homeBaseTwoLetterCode.value_or("");
        // The score being sent is not yet part of the stored daily score, so the profile shows the
        // sum: 30 new coins on a stored 120 give 150.
        profile.dailyScore = score + saveGame->dailyScore;
        profile.playerStats = saveGame->playerStats.ToList();
    } else {
        profile.dailyScore = score;
    }
    profile.homeBaseCityName = GetHomeBaseCityClamped();
    profile.achievements = GetAchievements();
    // These controllers may be absent, and a profile can still be built: without them the player
    // is no VIP, has mastery level 1 and one city, and his title index is left as it was.
    const GameController* hub = gameController.Find();
    profile.isVIP = hub && hub->IsVIP();
    if (const PlayerTitleController* titles = playerTitleController.Find())
        profile.playerTitleIndex = titles->LocalPlayerTitlesIndex();
    const MasteryController* mastery = masteryController.Find();
    profile.masteryLevel = mastery ? mastery->MasteryLevel() : 1;
    profile.unitLevels = FindUnitLevels();
    profile.cityCount = hub ? hub->GetCityCount() : 1;

    // Has to stay the last step: whatever the hash covers must have its final value by now,
    // profile included.
    request.hash =
        request.CalculateHash(playerManager->PlayerMasterId(), gameConfig->RankingSecret());
    return request;
}

// Pairs each task with its star count, so a task that is left out does not shift the meaning of
// the others.
std::vector<std::pair<AchievementTask, int>> BackendLeagueClient::GetAchievements() const {
    const bool removesNewer = titleData->GetBool("RemoveNewerAchievementsFromLeagueRanking", true);
    std::vector<std::pair<AchievementTask, int>> stars;
    for (const AchievementTask task : EnumValues<AchievementTask>()) {
        // Skipped whatever the title data says; the loop over the enum still reaches this task and
        // logs it on every call.
        if (task == AchievementTask::StartXNewAreas) {
            Log::Warning("Achievement {} is obsolete. Skipping", task);
            continue;
        }
        if (removesNewer && std::ranges::count(NewerAchievements, task) > 0) continue;
        stars.emplace_back(task, achievementController->GetStarCount(task));
    }
    return stars;
}

// The result has one number per row of gameConfig->units, in that order, because only the position
// tells which unit a level belongs to. A unit the player lacks keeps its place with -1: level 4,
// not owned, level 2 gives 4, -1, 2. Without the upgrade tools the list is empty.
std::vector<int> BackendLeagueClient::FindUnitLevels() const {
    const UnitUpgradeTools* upgrades = unitUpgradeTools.Find();
    if (!upgrades) {
        Log::Warning("unitUpgradeTools == null");
        return {};
    }
    std::vector<int> levels;
    for (const UnitsData& row : gameConfig->units)
        levels.push_back(unitTools->HasUnit(row) ? upgrades->GetHighestUnitLevel(row) : -1);
    return levels;
}

std::string BackendLeagueClient::GetHomeBaseCityClamped() const {
    if (!saveGame) return {};
    const QString city = ToQt(saveGame->homeBaseCityName.value_or(""));
    // Cuts as a QString, which counts UTF-16 units rather than UTF-8 bytes, so "Köln" has length 4
    // and not 5. A name within the limit stays whole.
    return city.left(PlayerInfoCustomData::LongestCityName).toStdString();
}

}  // namespace vusk
