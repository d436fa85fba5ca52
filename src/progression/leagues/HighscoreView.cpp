/*
 * Turns a chosen tab into a sorted list of rows. Reload is the hub: it resets the end time and
 * then either draws from a cache or starts a backend call, whose callback stores the answer, draws
 * it and calls EndLoading. One isLoading flag covers tables and profiles alike, so a tab chosen
 * during a call waits until EndLoading compares it with loadingViewType. Drawing keeps one order:
 * clear the rows, set the end time, add rows, sort them, then mark rises and falls, because the
 * last step reads a row's rank from its position in the list.
 */
#include "progression/leagues/HighscoreView.h"

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/VuskExtensions.h"
#include "map/location/LocationHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Stage.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/ILeagueClient.h"
#include "progression/leagues/LeaderboardEntry.h"
#include "progression/profile/AvatarView.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/saving/CacheToDisk.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr int DaysPerWeek = 7;

/// The first Monday, 00:00 UTC, after the day of `now`.
DateTime NextMonday(DateTime now) {
    // The weekday arithmetic takes Sunday as 0. A Wednesday (3) gives (3 + 6) % 7 = 2 days since
    // Monday and so adds 5; a Sunday gives 6 and adds 1. A Monday gives 0 and adds the full 7, so
    // the result is never the current day.
    const DateTime today = now.Date();
    const int daysSinceMonday = (today.DayOfWeek() + DaysPerWeek - 1) % DaysPerWeek;
    return today.AddDays(DaysPerWeek - daysSinceMonday);
}

/// The reward of a rank as a currency, by the currency's name or its code.
std::optional<CurrencyWithAmount> RewardOfRank(const LeagueRanking& table, std::size_t rank) {
    // The rank counts from 0. A rank past the end of the reward list, or one with an empty list,
    // has no reward to show, and of several rewards just the first counts.
    if (rank >= table.rewards.size() || table.rewards[rank].empty()) return std::nullopt;
    const Reward& reward = table.rewards[rank].front();
    if (reward.type != RewardType::Currency) return std::nullopt;
    // The id is first read as the enum's own name; if that fails, the result of the lookup by code
    // is used. The lookup runs in both cases, since value_or evaluates its argument before it
    // chooses.
    const auto named = ParseEnum<CurrencyType>(reward.id);
    return CurrencyWithAmount{named.value_or(VUSKCurrencies::GetCurrencyType(reward.id)),
                              reward.value};
}

}  // namespace

// Subscribes before anything can be drawn. The save game stays null until its event arrives, and
// Reload does nothing until then, so the handlers and the loading texts must cope with a missing
// one.
void HighscoreView::Awake() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, [this](const std::shared_ptr<SaveGame>& s) {
        saveGame = s;
        textPlayerScore->SetText(std::to_string(saveGame->dailyScore));
    });
    // Tables that arrive by any route through the controller are stamped here, not just those this
    // view asked for, so a table announced after a ranking counts as fresh and spares a fetch when
    // its tab is opened.
    highscoreController->OnLeagueRankingUpdate.Subscribe(this, [this](const LeagueRanking& table) {
        const std::string id = table.InstanceId();
        if (id.empty())
            Log::Warning(
                "Cannot cache league ranking because instanceId is null or empty. This may happen "
                "on new installs before the first proper Rank call.");
        else cacheLeagueUpdateTimestamps[id] = Time::Real();
    });
    highscoreController->OnLeagueRankingUpdate.Subscribe(
        this, &HighscoreView::UpdateFriendsInfosFromTable);
    // Dropping the boards is enough to force a fetch, although their timestamps stay:
    // ShowFriendsRanking needs both a board and a recent timestamp.
    highscoreController->OnInvalidateFriendsCache.Subscribe(
        this, [this] { cachedFriendsRankings.clear(); });
    ClearRows();
    SetIsLoading(false);
    friendsInfoCache = CacheToDisk::LoadList<PlayerInfo>(friendsInfoCacheFilename);
    // The profiles go to disk together with the game's own save, so those gathered since the last
    // save are lost if the game ends without another.
    gameController->OnBeforeSave.Subscribe(this, [this](SaveTarget) {
        CacheToDisk::Save(friendsInfoCache, friendsInfoCacheFilename);
    });
}

void HighscoreView::Start() {
    navigationMenu->OnLeagueViewTypeChanged.Subscribe(this, &HighscoreView::SetLeagueViewType);
    // Real time may be close to 0 at the start. With a timestamp of -120 the age is already the
    // full interval at time 0, so nothing counts as fresh before a first answer.
    cacheGeoRankingTimestamp = -geoCacheUpdateInterval;
}

void HighscoreView::OnEnable() {
    if (saveGame) Reload();
    timeTextsRefreshedAt = Time::Real();
}

// Limits the countdown to one refresh in 0.2 seconds. The refresh is unforced, which lets
// UpdateTimeTexts pass over hidden items.
void HighscoreView::FixedUpdate() {
    if (Time::Real() - timeTextsRefreshedAt < TimeLeftInterval) return;
    timeTextsRefreshedAt = Time::Real();
    UpdateTimeTexts(false);
}

void HighscoreView::SetLeagueViewType(LeagueViewType value) {
    leagueViewType = value;
    Reload();
}

void HighscoreView::SetLeagueEndTime(std::optional<DateTime> value) {
    leagueEndTime = value;
    UpdateTimeTexts(true);
}

// Besides the flag, this refreshes the tier header and the time texts, because both depend on
// isLoading. Calling it twice with false does no harm, and the success callbacks do so through
// EndLoading.
void HighscoreView::SetIsLoading(bool value, bool isSyncingProfile) {
    isLoading = value;
    goLoading->setVisible(value);
    textLoadingTables->setVisible(value && !isSyncingProfile);
    textLoadingProfile->setVisible(value && isSyncingProfile);
    // Noted at the start of a load and kept when it ends, so that EndLoading can still tell which
    // tab the finished call belonged to. A profile load notes the current tab as well.
    if (value) loadingViewType = leagueViewType;
    UpdateTierHeader();
    UpdateTimeTexts(true);
}

void HighscoreView::EndLoading() {
    SetIsLoading(false);
    // A tab that was chosen while the last one loaded gets its own table now.
    if (leagueViewType != loadingViewType) Reload();
}

void HighscoreView::Reload() {
    if (!saveGame) return;
    // The new tab is already stored when SetLeagueViewType comes here, so refusing loses nothing:
    // EndLoading sees the difference and calls Reload again.
    if (isLoading) return Log::Warning("Currently loading. Try again later.");
    // Cleared first so that the countdown of the previous tab doesn't stay on a table that has no
    // end time or is still to be fetched.
    leagueEndTime.reset();
    UpdateTimeTexts(true);
    UpdateTierHeader();
    if (leagueViewType == LeagueViewType::Region) return ShowGeoRanking();
    if (leagueViewType == LeagueViewType::Friends) return ShowFriendsRanking();

    const std::string id = InstanceIdOf(leagueViewType);
    const LeagueRanking* cached = highscoreController->GetCachedRanking(id);
    const auto arrived = cacheLeagueUpdateTimestamps.find(id);
    // A table without a timestamp counts as stale. At an age of exactly 120 seconds a league table
    // is still fresh, whereas the friends and geo checks use a strict "less than" and fetch again
    // at 120.
    const bool isStale = arrived == cacheLeagueUpdateTimestamps.end() ||
                         Time::Real() - arrived->second > leagueCacheUpdateInterval;
    // An empty cached table is fetched again however recent it is. A blank id can't be fetched and
    // goes to ShowLeagueRanking, which clears the old rows.
    if (!Text::IsBlank(id) && (!cached || cached->Entries().empty() || isStale)) FetchRanking(id);
    else ShowLeagueRanking(id);
}

// Needs a loaded save game for the daily and weekly tabs; Reload checks this before it calls.
// Region and Friends have no instance id and are handled before this point, so they would end in
// the empty string.
std::string HighscoreView::InstanceIdOf(LeagueViewType viewType) const {
    switch (viewType) {
    case LeagueViewType::Daily:
        return saveGame->leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Daily);
    case LeagueViewType::Weekly:
        return saveGame->leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Weekly);
    case LeagueViewType::Country:
        return highscoreController->FindRankingInstanceId(locationHelper->FindPlayerCountry())
            .value_or("");
    case LeagueViewType::World:
        return highscoreController->FindRankingInstanceId("Global").value_or("");
    default: break;
    }
    Log::Info("No league instances currently saved for {}", viewType);
    return {};
}

void HighscoreView::FetchRanking(const std::string& instanceId) {
    ClearRows();
    if (instanceId.empty()) {
        leagueTier = LeagueTier::Bronze;
        return;
    }
    SetIsLoading(true);
    Log::Info("Reload ranking: {}", instanceId);
    // The id is captured by value because the answer comes after this call has returned. A failure
    // sets no timestamp and leaves the rows cleared, so the next Reload tries again.
    leagueClient->GetRanking(instanceId,
                             Guard(this,
                                   [this, instanceId](const LeagueRanking& table) {
                                       cacheLeagueUpdateTimestamps[instanceId] = Time::Real();
                                       UpdateFriendsInfosFromTable(table);
                                       // Must come before ShowLeagueRanking, which takes its table
                                       // from the controller's cache and not from this answer. A
                                       // table that the controller doesn't cache would leave the
                                       // list empty.
                                       highscoreController->UpdateLeagueOrRanking(table);
                                       SetIsLoading(false);
                                       // If the player changed tabs during the call, the table is
                                       // cached but not drawn, and EndLoading then loads the tab
                                       // he is on.
                                       if (leagueViewType == loadingViewType)
                                           ShowLeagueRanking(instanceId);
                                       EndLoading();
                                   }),
                             Guard(this, [this] {
                                 Log::Error("LeagueClient GetRanking failed!");
                                 EndLoading();
                             }));
}

void HighscoreView::ShowLeagueRanking(const std::string& instanceId) {
    ClearRows();
    if (instanceId.empty()) {
        leagueTier = LeagueTier::Bronze;
        return;
    }
    const LeagueRanking* table = highscoreController->GetCachedRanking(instanceId);
    if (!table) return;
    Log::Info("UpdateLeagueUIRanking() - instanceId: {}, leagueEndsAt: {}", instanceId,
              table->leagueInfo ? table->leagueInfo->seasonsEndsAt : DateTime());
    ShowTable(*table);
}

// Draws a league or ranking table. The tier is set before UpdateLeagueRanks, which needs it to
// suppress rises and falls at the ends of the ladder; a table without league info leaves the
// former tier in place.
void HighscoreView::ShowTable(const LeagueRanking& table) {
    SetLeagueEndTime(table.leagueInfo ? std::optional(table.leagueInfo->seasonsEndsAt)
                                      : std::nullopt);
    const std::string self = playerManager->PlayerMasterId();
    for (const auto& entry : table.Entries()) {
        const bool isSelf = entry.value.playerId == self;
        double score = entry.score;
        if (isSelf) {
            Log::Info("LocalUserUncommittedScore: {}", highscoreController->UncommittedScore());
            // Counting the unsubmitted coins can move the player's row: 480 submitted and 30
            // pending make 510, which sorts above a rival's 500 though the backend placed him
            // below. The displayed rank and reward follow the new order.
            score += static_cast<double>(highscoreController->UncommittedScore());
        }
        AddRow(entry.value, score, isSelf);
    }
    SortAndApplyRewards(&table);
    if (table.leagueInfo) leagueTier = static_cast<LeagueTier>(table.leagueInfo->tier);
    OnUpdateLeagueRankingUI();
    UpdateTierHeader();
    UpdateLeagueRanks(&table);
}

void HighscoreView::ShowFriendsRanking() {
    constexpr auto Weekly = HighscoreUpdateDuration::Weekly;
    Log::Info("GetFriendsRanking(updateInterval: {})", Weekly);
    const auto arrived = cacheFriendsUpdateTimestamps.find(Weekly);
    const auto cached = cachedFriendsRankings.find(Weekly);
    if (cached != cachedFriendsRankings.end() && arrived != cacheFriendsUpdateTimestamps.end() &&
        Time::Real() - arrived->second < friendsCacheUpdateInterval)
        return ShowFriendsBoard(cached->second);

    // Loading stays on through two calls in a row, first the board and then the profiles, and ends
    // in the callback that follows the second.
    SetIsLoading(true);
    ClearRows();
    friendsLeaderboard->GetFriendsRanking(
        Weekly, Guard(this, [this, Weekly](const LeaderboardData& board) {
            // The board is captured by copy, since the reference passed to this callback need not
            // outlive it, while the profiles arrive later.
            UpdateFriendsInfos(board, Guard(this, [this, Weekly, board] {
                                   cachedFriendsRankings[Weekly] = board;
                                   cacheFriendsUpdateTimestamps[Weekly] = Time::Real();
                                   SetIsLoading(false);
                                   if (leagueViewType == loadingViewType) ShowFriendsBoard(board);
                                   EndLoading();
                               }));
        }));
}

// Runs `then` after success and after failure alike, so missing profiles never hold back the
// board; ShowFriendsBoard falls back on the names in the board itself.
void HighscoreView::UpdateFriendsInfos(const LeaderboardData& board, std::function<void()> then) {
    const std::string self = playerManager->PlayerMasterId();
    std::vector<std::string> ids;
    for (const auto& entry : board.entries)
        if (!entry.playerMasterId.empty() && entry.playerMasterId != self)
            ids.push_back(entry.playerMasterId);
    Log::Info("Update {} player infos", ids.size());
    leagueClient->GetPlayerInfos(ids,
                                 Guard(this,
                                       [this, then](const std::vector<PlayerInfo>& infos) {
                                           Log::Info("GetPlayerInfos successful");
                                           // Replaces the whole list, including profiles gathered
                                           // from league tables. The player's own id isn't asked
                                           // for, so his row uses the board's display name until a
                                           // league table adds his profile again.
                                           friendsInfoCache = infos;
                                           then();
                                       }),
                                 Guard(this, [then] {
                                     Log::Warning("UpdatePlayerInfosCache failed.");
                                     then();
                                 }));
}

void HighscoreView::ShowFriendsBoard(const LeaderboardData& board) {
    ClearRows();
    // The board carries no end time, so the weekly end is worked out from the device's clock. An
    // empty board keeps the end time unset, which makes UpdateTimeTexts show the "no league"
    // texts.
    if (!board.entries.empty()) SetLeagueEndTime(NextMonday(Time::DeviceUtc()));
    const std::string self = playerManager->PlayerMasterId();
    for (const auto& entry : board.entries) {
        const bool isSelf = entry.playerMasterId == self;
        double score = entry.value;
        // Takes the higher of two views of the same week, as the board may lag behind the league
        // table: a board score of 200 with 30 pending gives 230, but a league score of 260 wins.
        if (isSelf)
            score = std::max(score + static_cast<double>(highscoreController->UncommittedScore()),
                             highscoreController->FindLocalUserWeeklyLeagueScore());
        const auto cached =
            std::ranges::find(friendsInfoCache, entry.playerMasterId, &PlayerInfo::playerId);
        const PlayerInfo info =
            cached != friendsInfoCache.end()
                ? *cached
                : PlayerInfo{.name = entry.displayName, .playerId = entry.playerMasterId};
        AddRow(info, score, isSelf);
    }
    SortAndApplyRewards(nullptr);
    UpdateTierHeader();
    UpdateLeagueRanks(nullptr);
}

void HighscoreView::ShowGeoRanking() {
    Log::Info("LoadGeoUIRanking()");
    // There is one geo cache with no key, so a ranking fetched for an earlier position or region
    // is shown again until it is 120 seconds old.
    if (cachedGeoRanking && Time::Real() - cacheGeoRankingTimestamp < geoCacheUpdateInterval)
        return ShowGeo(*cachedGeoRanking);

    SetIsLoading(true);
    ClearRows();
    leagueClient->GetGeoRanking(titleData->GetDouble("GeoRankingRadiusInMeters", 100000),
                                gameController->FindPlayerRegion(), HighscoreCategory::Coins,
                                HighscoreUpdateDuration::Weekly,
                                highscoreController->LeagueVersion(),
                                Guard(this,
                                      [this](const GeoRanking& ranking) {
                                          cachedGeoRanking = ranking;
                                          cacheGeoRankingTimestamp = Time::Real();
                                          SetIsLoading(false);
                                          if (leagueViewType == loadingViewType) ShowGeo(ranking);
                                          EndLoading();
                                      }),
                                Guard(this, [this] {
                                    Log::Error("GetGeoRanking failed.");
                                    EndLoading();
                                }));
}

void HighscoreView::ShowGeo(const GeoRanking& ranking) {
    ClearRows();
    SetLeagueEndTime(ranking.leagueInfo ? std::optional(ranking.leagueInfo->seasonsEndsAt)
                                        : std::nullopt);
    const std::string self = playerManager->PlayerMasterId();
    for (const auto& entry : ranking.entries) {
        const bool isSelf = entry.playerId == self;
        double score = static_cast<double>(entry.score);
        if (isSelf)
            score = std::max(score + static_cast<double>(highscoreController->UncommittedScore()),
                             highscoreController->FindLocalUserGlobalRankScore());
        AddRow(entry.playerInfo, score, isSelf);
    }
    SortAndApplyRewards(nullptr);
    UpdateTierHeader();
    UpdateLeagueRanks(nullptr);
}

void HighscoreView::UpdateFriendsInfosFromTable(const LeagueRanking& table) {
    for (const auto& entry : table.Entries()) {
        if (entry.value.playerId.empty()) continue;
        // Removing the old profile before adding the new one keeps one entry for each player in
        // the table and lets the latest data win.
        std::erase_if(friendsInfoCache, [&entry](const PlayerInfo& info) {
            return info.playerId == entry.value.playerId;
        });
        friendsInfoCache.push_back(entry.value);
    }
}

void HighscoreView::ViewProfile(const PlayerInfo& info) {
    SetIsLoading(true, true);
    leagueClient->GetPlayerInfo(
        info.playerId,
        Guard(this,
              [this](const PlayerInfo& answered) {
                  // Loading ends before the profile opens. If the tab changed meanwhile, this also
                  // starts the load of the new tab behind it.
                  EndLoading();
                  if (MainView* mainView = gameController->GetMainView()) mainView->OpenAvatar();
                  // Inactive objects are included, so the view is found even if it isn't active at
                  // this moment.
                  if (auto* avatarView = FindInScene<AvatarView>(Inactive::Include))
                      avatarView->ViewOtherProfile(answered);
              }),
        Guard(this, [this] {
            EndLoading();
            Log::Error("playerInfo == null");
        }));
}

// Appends a row in the order of the calls; its rank and its place in the container come later from
// SortAndApplyRewards.
LeaderboardEntry& HighscoreView::AddRow(const PlayerInfo& info, double score, bool isSelf) {
    LeaderboardEntry* row = nullptr;
    if (!pool.empty()) {
        row = pool.back();
        pool.pop_back();
    } else {
        row = Stage::Create<LeaderboardEntry>(*rowTemplate, *content);
        // Subscribed once, at creation. A row from the pool keeps its subscription, and adding
        // another on reuse would open the profile twice.
        row->OnViewProfile.Subscribe(this, &HighscoreView::ViewProfile);
    }
    row->SetActive(true);
    row->SetIsSelf(isSelf);
    row->SetPlayerInfo(info);
    row->SetScore(score);
    // A reused row may still carry the reward of its former rank, so it is emptied here.
    row->SetReward(std::nullopt);
    // The cast cuts off the fraction: 1234.9 is shown as 1234.
    if (isSelf) textPlayerScore->SetText(std::to_string(static_cast<std::int64_t>(score)));
    entries.push_back(row);
    return *row;
}

// Hides the rows and keeps up to 100 for reuse. The pool must be filled before the sweep over the
// container, since pooled rows are still its children and the sweep spares a row just when it
// finds it in the pool.
void HighscoreView::ClearRows() {
    for (LeaderboardEntry* row : entries) {
        row->SetActive(false);
        if (pool.size() < PoolSize) pool.push_back(row);
        else row->Destroy();
    }
    entries.clear();
    // Rows that the template left in the container.
    for (QQuickItem* child : content->childItems())
        if (auto* row = qobject_cast<LeaderboardEntry*>(child);
            row && std::ranges::count(pool, row) == 0)
            row->Destroy();
}

void HighscoreView::SortAndApplyRewards(const LeagueRanking* table) {
    // Highest score first; the sort is stable, so players with equal scores keep the order in
    // which they were added.
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::Score);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LeaderboardEntry* row = entries[i];
        row->SetDisplayRank(static_cast<int>(i) + 1);
        // Placed last, so that the container shows the sorted order.
        row->setParentItem(nullptr);
        row->setParentItem(content);
        row->SetReward(table ? RewardOfRank(*table, i) : std::nullopt);
    }
}

void HighscoreView::UpdateLeagueRanks(const LeagueRanking* table) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LeagueChangeDirection change =
            HighscoreController::GetChangeDir(table, static_cast<int>(i));
        // Nobody rises from Diamond or falls from Bronze, so such a mark is removed even when the
        // table's counts would give one.
        if ((change == LeagueChangeDirection::LevelUp && leagueTier == LeagueTier::Diamond) ||
            (change == LeagueChangeDirection::LevelDown && leagueTier == LeagueTier::Bronze))
            change = LeagueChangeDirection::None;
        LeaderboardEntry* row = entries[i];
        row->SetLeagueChange(change);
        const bool isChange = change != LeagueChangeDirection::None;
        // Set for unchanged rows too, because a row from the pool may still have the colour of its
        // last use.
        row->SetRankBackgroundColor(
            isChange ? ToQt(gameConfig->leagueConfigs.GetColorWithLeagueChange(leagueTier, change))
                     : colorTransparent);
        row->SetIsLeagueChangeRank(isChange);
    }
}

void HighscoreView::UpdateTierHeader() {
    for (LeagueTierHeader* header : tierElements) header->setVisible(header->Tier() == leagueTier);
    // The weekly tab shows tiers in every league version, the daily one just in version 0. While
    // loading, both header groups are hidden.
    const bool showsTiers =
        leagueViewType == LeagueViewType::Weekly ||
        (leagueViewType == LeagueViewType::Daily && highscoreController->IsLeagueVersionMVP());
    goTierHeader->setVisible(!isLoading && showsTiers);
    goNonTierHeader->setVisible(!isLoading && !showsTiers);
}

void HighscoreView::UpdateTimeTexts(bool isForced) {
    // Three states follow: running, ended, and no end time. Without an end time hasEnded is false,
    // and isLoading decides whether the countdown items stay visible or the "no league" texts
    // appear.
    const bool hasEnded = leagueEndTime && *leagueEndTime <= VuskDateTime::UtcNow();
    if (leagueEndTime) {
        const bool isRunning = !hasEnded;
        for (LeagueTierHeader* header : tierElements) {
            // In Qt an item inside a hidden parent also reports itself as not visible, so the
            // regular refresh skips it. A forced one updates hidden headers too, so that they are
            // right when they are shown later.
            if (!isForced && !header->isVisible()) continue;
            header->SetLeagueEndTime(*leagueEndTime);
            header->SetLeagueEndTimeActive(isRunning);
        }
        if (isForced || textLeagueEndTime->isVisible())
            textLeagueEndTime->SetMarkup(VuskExtensions::ToTimeUtcLeftString(*leagueEndTime));
        textLeagueEndTime->setVisible(isRunning);
    } else {
        for (LeagueTierHeader* header : tierElements) header->SetLeagueEndTimeActive(isLoading);
        textLeagueEndTime->setVisible(isLoading);
    }
    const bool showsNoLeague = (!leagueEndTime && !isLoading) || hasEnded;
    goNoLeagueTitle->setVisible(showsNoLeague);
    goNoLeagueBody->setVisible(showsNoLeague);
    // With no league to show, coins still waiting in the save game are taken as the sign of a
    // failed connection. The save game is tested because this also runs from Awake, possibly
    // before one is loaded.
    goConnectionFailed->setVisible(showsNoLeague && saveGame && saveGame->highscoreUpdateCoins > 0);
}

std::vector<GrantedReward> HighscoreView::FindPendingRewardsForLeagueInstance(
    const LeagueRanking& leagueRanking) {
    std::vector<GrantedReward> pending;
    const std::string id = leagueRanking.InstanceId();
    // Rewards without a reason are skipped first; otherwise a table with an empty id would match
    // all of them.
    for (const GrantedReward& reward : leagueRanking.pendingRewards)
        if (!reward.reasonId.empty() && reward.reasonId == id) pending.push_back(reward);
    return pending;
}

void HighscoreView::ShowEditorDebugEntries() {
    // Counts from 0, so the own row is "Player 5" with a score of 996. With fewer than five sample
    // rows, none is marked as the player's.
    constexpr int OwnRow = 4;
    ClearRows();
    for (int i = 0; i < editorDebugEntriesCount; ++i)
        AddRow({.name = fmt::format("Player {}", i + 1), .playerId = fmt::format("sample-{}", i)},
               1000 - i, i == OwnRow);
    leagueTier = static_cast<LeagueTier>(editorDebugTier);
    SortAndApplyRewards(nullptr);
    UpdateTierHeader();
    UpdateLeagueRanks(nullptr);
}

void HighscoreView::OnFriendsChanged() {
    // Ages the boards instead of deleting them. A board that arrived at 50 is moved to -70, so at
    // 60 its age is 130 and the next visit to the tab fetches anew.
    for (auto& [duration, arrived] : cacheFriendsUpdateTimestamps)
        arrived -= friendsCacheUpdateInterval;
    if (leagueViewType == LeagueViewType::Friends) Reload();
}

}  // namespace vusk

#include "moc_HighscoreView.cpp"
