/*
 * Sends the coins gathered since the last ranking to the league client and spreads the answer over
 * the save game, a cache of tables by instance id and the friends leaderboard. The lookup methods
 * then combine the ids in the save game with the cached tables and add uncommittedScore, which
 * each answer resets to zero. The static helpers work on a table alone and turn a rank into
 * promotion or relegation. The save game arrives through the subscription in Initialize, and the
 * lookups return empty results until then.
 */
#include "progression/leagues/HighscoreController.h"

#include <cmath>

#include "backend/account/IPlayerManager.h"
#include "backend/friends/IFriendsLeaderboard.h"
#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "map/location/LocationHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/ILeagueClient.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

constexpr int DefaultLeagueSize = 20;
constexpr int DefaultPromotedCount = 3;
constexpr int DefaultRelegatedCount = 3;

}  // namespace

void HighscoreController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

// Falls back to 0, the version with unprefixed category names, if the title data has no such
// entry.
int HighscoreController::LeagueVersion() const {
    return titleData->GetInt("LeagueVersion", 0);
}

// Only a missing save game or an unknown version stops the ranking. Title data that is not loaded
// and a player without buildings are merely logged; otherwise the first building gives the
// position.
void HighscoreController::RankPlayer() {
    if (!saveGame) return Log::Warning("Tried to rank player without a save game.");
    if (!titleData->IsLoaded())
        Log::Warning(
            "Tried to rank player while title data wasn't loaded. Wrong endpoint might be used as "
            "a consequence.");
    const HighscoreRegion region = gameController->FindPlayerRegion();
    Vector2d position;
    if (saveGame->buildings.empty()) Log::Warning("No geo coords found. Setting 0,0");
    else position = saveGame->buildings.front()->coords;

    const int version = LeagueVersion();
    Log::Info("RankPlayer(coinsUpdate: {}, LeagueVersion: {})", saveGame->highscoreUpdateCoins,
              version);
    // Checked before the coins are taken, so a refused call leaves them in the save game for a
    // later one.
    if (version != 0 && version != 1)
        return Log::Error("Invalid league version: {}. Rank failed.", version);

    // Zeroing the counter before the call keeps a second ranking from sending the same coins, and
    // coins earned meanwhile gather separately. If 50 are sent and 20 earned on the way, success
    // leaves 20 and failure restores 70; that is why the failure path adds instead of assigning.
    const std::int64_t coinsUpdate = std::exchange(saveGame->highscoreUpdateCoins, 0);
    // The coins go back into the save game that was loaded when they were taken.
    std::weak_ptr<SaveGame> sender = saveGame;
    leagueClient->RankPlayerLeaguesAndRanking(
        locationHelper->FindPlayerCountry(), region, coinsUpdate, position, version,
        Guard(this,
              [this, sender](const std::vector<LeagueRanking>& rankings) {
                  Log::Info("Rank Player success");
                  OnUpdateRankings(rankings);
                  SaveIfAway(sender);
              }),
        Guard(this, [this, sender, coinsUpdate] {
            Log::Error("Rank Player error");
            if (const auto owner = sender.lock()) owner->highscoreUpdateCoins += coinsUpdate;
            SaveIfAway(sender);
        }));
}

void HighscoreController::SaveIfAway(const std::weak_ptr<SaveGame>& sender) {
    // The game saved when it went away, before this answer came, and may end before it saves
    // again: the file must hold what is still to be sent, or it goes twice or never.
    if (Engine::Current().IsInBackground() && sender.lock() == saveGame)
        gameController->Save({}, SaveTarget::LocalOnly);
}

// Takes over one answer, whose tables may come in any order. The daily score starts again from 0,
// so it stays 0 if no daily league is among them. Tables are cached even without a save game.
void HighscoreController::OnUpdateRankings(const std::vector<LeagueRanking>& rankings) {
    uncommittedScore = 0;
    std::int64_t weeklyScore = 0;
    if (saveGame) saveGame->dailyScore = 0;
    for (const LeagueRanking& ranking : rankings) {
        if (!ranking.leagueInfo) continue;
        const LeagueInfo& info = *ranking.leagueInfo;
        if (saveGame) {
            // Leagues and rankings keep their ids apart: leagues by duration, rankings by area and
            // category. Of the league results, the daily score, rank and tier go into the save
            // game, while the weekly score is only handed to the friends leaderboard.
            if (IsLeague(ranking)) {
                const auto duration = BackendLeagueClient::ParseLeagueDuration(&info);
                saveGame->UpdateLeagueInstanceId(duration, info.instanceId);
                if (duration == HighscoreUpdateDuration::Weekly) {
                    weeklyScore = OwnScore(ranking);
                } else {
                    const auto* own = ranking.FindEntry(playerManager->PlayerMasterId());
                    saveGame->dailyScore = OwnScore(ranking);
                    // A table without his entry gives him no place, rather than the second.
                    saveGame->dailyRank = own ? static_cast<int>(own->rank) : -1;
                    saveGame->dailyTier = static_cast<LeagueTier>(info.tier);
                }
            } else {
                // The key looks like "Global_V2_Rank_Weekly"; FindLocalUserGlobalRankScore and
                // FindRankingInstanceId rely on this form.
                saveGame->rankingInstanceIds[RankingKey(info.area, info.category)] =
                    info.instanceId;
            }
        }
        UpdateLeagueOrRanking(ranking);
    }
    // Waits for the end of the loop, when both scores are known.
    friendsLeaderboard->UpdateScore(saveGame ? saveGame->dailyScore : 0, weeklyScore);
    OnInvalidateFriendsCache();
}

std::int64_t HighscoreController::OwnScore(const LeagueRanking& ranking) const {
    const auto* own = ranking.FindEntry(playerManager->PlayerMasterId());
    // Rounds to the nearest whole number, in the default mode with halves to the even one: 2.5
    // gives 2 and 3.5 gives 4. A player without an entry scores 0.
    return own ? static_cast<std::int64_t>(std::nearbyint(own->score)) : 0;
}

// The pointer leads into the cache, so a later answer for the same instance overwrites what it
// shows. Null means that the table was never cached.
const LeagueRanking* HighscoreController::GetCachedRanking(const std::string& instanceId) const {
    const auto found = cachedLeagueRankings.find(instanceId);
    return found == cachedLeagueRankings.end() ? nullptr : &found->second;
}

void HighscoreController::UpdateLeagueOrRanking(const LeagueRanking& leagueRanking) {
    const std::string instanceId = leagueRanking.InstanceId();
    if (instanceId.empty())
        Log::Warning(
            "Cannot cache league ranking because instanceId is null or empty. This may happen on "
            "new installs before the first proper Rank call.");
    else cachedLeagueRankings[instanceId] = leagueRanking;
    // Runs for a table without an id too, although that one is not cached.
    OnLeagueRankingUpdate(leagueRanking);
}

// Goes by the category name, ignoring case: "V2_Coins_Daily" is a league, "V2_Rank_Weekly" is not.
bool HighscoreController::IsLeague(const LeagueRanking& ranking) {
    return ranking.leagueInfo && !ranking.leagueInfo->category.empty() &&
           Text::Contains(Text::ToLower(ranking.leagueInfo->category), "coins");
}

std::string HighscoreController::RankingKey(const std::string& area, const std::string& category) {
    return area + "_" + category;
}

// Finds the place the player would hold with his uncommitted score, by sorting the cached daily
// table again. Without a cached table it returns the rank stored by the last answer, and -1 stands
// for no place. scorePreview receives the score that belongs to the result, or 0 without a save
// game.
int HighscoreController::FindLocalUserDailyRank0Based(double& scorePreview) const {
    scorePreview = 0;
    if (!saveGame) return -1;
    scorePreview = static_cast<double>(saveGame->dailyScore);
    const std::string instanceId =
        saveGame->leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Daily);
    // A player in no daily league has no place in one, whatever an older save game says.
    if (Text::IsBlank(instanceId)) return -1;
    const LeagueRanking* table = GetCachedRanking(instanceId);
    if (!table || table->Entries().empty()) return saveGame->dailyRank;

    const std::string self = playerManager->PlayerMasterId();
    std::vector<std::pair<double, bool>> scores;
    for (const auto& entry : table->Entries()) {
        const bool isLocal = entry.value.playerId == self;
        const double score = entry.score + (isLocal ? static_cast<double>(uncommittedScore) : 0.0);
        if (isLocal) scorePreview = score;
        scores.emplace_back(score, isLocal);
    }
    // With entries of 100, 90 for the player and 80, an uncommitted 15 lifts him to 105 and rank
    // 0. An uncommitted 10 only ties him at 100, and the stable sort then keeps the table's order,
    // so he stays at rank 1.
    std::ranges::stable_sort(scores, std::greater{}, &std::pair<double, bool>::first);
    const auto local = std::ranges::find(scores, true, &std::pair<double, bool>::second);
    return local == scores.end() ? -1 : static_cast<int>(local - scores.begin());
}

// Returns 0 both for a table that is not cached and for one without the player, even if there is
// an uncommitted score.
double HighscoreController::OwnScorePlusUncommitted(const std::string& instanceId) const {
    const LeagueRanking* table = GetCachedRanking(instanceId);
    const auto* own = table ? table->FindEntry(playerManager->PlayerMasterId()) : nullptr;
    return own ? own->score + static_cast<double>(uncommittedScore) : 0;
}

double HighscoreController::FindLocalUserWeeklyLeagueScore() const {
    if (!saveGame) return 0;
    const std::string instanceId =
        saveGame->leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Weekly);
    return instanceId.empty() ? 0 : OwnScorePlusUncommitted(instanceId);
}

double HighscoreController::FindLocalUserGlobalRankScore() const {
    if (!saveGame) return 0;
    // Searches the key for words because the category may carry a prefix: "Global_Rank_Weekly" and
    // "Global_V2_Rank_Weekly" both match. The first match decides.
    for (const auto& [key, instanceId] : saveGame->rankingInstanceIds)
        if (Text::Contains(key, "Weekly") && Text::Contains(key, "Global"))
            return OwnScorePlusUncommitted(instanceId);
    return 0;
}

std::optional<std::string> HighscoreController::FindRankingInstanceId(
    const std::string& area) const {
    if (!saveGame) return std::nullopt;
    // Needs the exact key, unlike the word search above, and hands out a copy of the id.
    const std::string* id = saveGame->rankingInstanceIds.Find(RankingKey(area, RankingCategory));
    return id ? std::optional(*id) : std::nullopt;
}

// Expects a rank counted from 0. With the default size of 20 and 3 places at each end, ranks 0 to
// 2 rise, 3 to 16 stay and 17 onwards fall. Promotion is tested first, so it wins where the two
// zones overlap in a small league.
LeagueChangeDirection HighscoreController::GetChangeDir(const LeagueRanking* leagueRanking,
                                                        int rankBase0) {
    if (!leagueRanking) return LeagueChangeDirection::None;
    if (rankBase0 < GetLevelUpCount(leagueRanking)) return LeagueChangeDirection::LevelUp;
    if (rankBase0 < GetLeagueSize(leagueRanking) - GetLevelDownCount(leagueRanking))
        return LeagueChangeDirection::None;
    return LeagueChangeDirection::LevelDown;
}

int HighscoreController::GetLeagueSize(const LeagueRanking* leagueRanking) {
    if (!leagueRanking || !leagueRanking->leagueSettings) return DefaultLeagueSize;
    // The configured size is capped at MaxLeagueSize, which also moves the start of the relegation
    // zone in GetChangeDir.
    return std::min(leagueRanking->leagueSettings->maxPlayersPerLeagueInstance, MaxLeagueSize);
}

int HighscoreController::GetLevelUpCount(const LeagueRanking* leagueRanking) {
    if (!leagueRanking || !leagueRanking->leagueSettings) return DefaultPromotedCount;
    return leagueRanking->leagueSettings->promotedCount;
}

int HighscoreController::GetLevelDownCount(const LeagueRanking* leagueRanking) {
    if (!leagueRanking || !leagueRanking->leagueSettings) return DefaultRelegatedCount;
    return leagueRanking->leagueSettings->relegatedCount;
}

// Points into the current save game, so a caller should not keep it across a load; null means that
// none is loaded.
const OrderedMap<std::string, std::string>* HighscoreController::RankingInstanceIds() const {
    return saveGame ? &saveGame->rankingInstanceIds : nullptr;
}

}  // namespace vusk
