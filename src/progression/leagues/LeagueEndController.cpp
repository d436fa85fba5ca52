/*
 * Follows leagues from the ranking updates that name them to the end of their season, and gets
 * their rewards paid. `WatchLeague` notes unconfirmed leagues in the save game; `Tick` asks for
 * the table of one due league at a time, and `OnLeagueEndChecked` shows the result and queues the
 * league for removal. `ConfirmLeagueEnd` and `CollectRewards` are called from outside: one
 * remembers the id, the other stores a request that `SendRewardGrant` carries out. Most steps work
 * on `saveGame`, which is null until `OnSaveGameLoaded` has run, so `Initialize` has to come
 * first.
 */
#include "progression/leagues/LeagueEndController.h"

#include "backend/functions/SentRequests.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/settings/ITitleData.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/ILeagueClient.h"
#include "progression/leagues/LeagueRecords.h"
#include "progression/leagues/LeagueRewardGrant.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/saving/CacheToDisk.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

/// An end is checked a little after it, when the backend has surely closed the season.
constexpr double EndGraceSeconds = 10;
// Both years are themselves accepted; a season end outside them is taken for bad data and not
// watched.
constexpr int EarliestYear = 2000;
constexpr int LatestYear = 4000;
/// A grant of a league's rewards, kept until it is answered; the backend pays a league once.
constexpr const char* GrantKind = "GrantLeagueRewards";

}  // namespace

void LeagueEndController::ConfirmedLeagueEnds::MapJson(JsonFields& field) {
    // The order of the ids matters and is kept in the file, since `ConfirmLeagueEnd` drops the
    // oldest from the front.
    field("leagueEndInstanceIds", leagueEndInstanceIds);
}

void LeagueEndController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &LeagueEndController::OnSaveGameLoaded);
    // Grants that are stored in the save game are sent through this handler, so it is registered
    // here once and not with each grant.
    sentRequests->Handle(GrantKind, [this](const SentRequest& sent, bool, auto settled) {
        SendRewardGrant(sent, settled);
    });
    highscoreController->OnLeagueRankingUpdate.Subscribe(this, &LeagueEndController::WatchLeague);
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] {
        cachedLeagueEnds = CacheToDisk::Load<ConfirmedLeagueEnds>(cachedLeagueEndsPath)
                               .value_or(ConfirmedLeagueEnds{});
    });
}

void LeagueEndController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    saveGame = loaded;
    // With a wrong clock the cutoff below would be wrong as well and could delete leagues that are
    // still running, so nothing is removed then.
    if (!VuskDateTime::IsSystemTimeValid()) return;
    const DateTime oldest = VuskDateTime::UtcNow().AddDays(-KeptDays);
    // With `KeptDays` at 60, a league that ended 61 days ago is dropped and one that ended 59 days
    // ago stays.
    const auto removed = std::erase_if(saveGame->leagueEndInfos, [oldest](const auto& info) {
        return info.seasonEndsAt < oldest;
    });
    if (removed > 0)
        Log::Warning("Removed {} league end infos because they are outdated.", removed);
}

void LeagueEndController::WatchLeague(const LeagueRanking& ranking) {
    if (ranking.InstanceId().empty())
        return Log::Error("Invalid instance, cannot update league end controller.");
    if (!HighscoreController::IsLeague(ranking))
        return Log::Warning("Not updating ranking in league end controller.");
    if (!saveGame) return;
    // `leagueInfo` can be dereferenced here: `InstanceId()` is empty without it, and that case has
    // returned above.
    const DateTime end = ranking.leagueInfo->seasonsEndsAt;
    if (end.Year() < EarliestYear || end.Year() > LatestYear)
        return Log::Warning("Invalid seasons end {}. Not considering for league end", end);
    // Without this check, a ranking update that arrives after the player has confirmed the end
    // would put the league back on the watch list.
    if (IsConfirmed(ranking.InstanceId())) return;
    Watch(ranking.InstanceId(), end);
}

// Keeps one entry per instance id: a known league only gets its end updated, so a season end that
// the backend moves is followed. The caller must have checked `saveGame`.
void LeagueEndController::Watch(const std::string& instanceId, DateTime seasonEndsAt) {
    auto& infos = saveGame->leagueEndInfos;
    auto found = std::ranges::find(infos, instanceId, &LeagueEndInfo::instanceId);
    if (found == infos.end()) found = infos.insert(infos.end(), {.instanceId = instanceId});
    found->seasonEndsAt = seasonEndsAt;
}

bool LeagueEndController::IsConfirmed(const std::string& instanceId) const {
    return std::ranges::count(cachedLeagueEnds.leagueEndInstanceIds, instanceId) > 0;
}

// Hands over old grants, then removes finished leagues, then starts at most one check. While a
// check is unanswered, it stops before the removal, so the list of watched leagues isn't shortened
// here in the meantime.
void LeagueEndController::Tick() {
    if (!saveGame) return;
    // A file of an older game keeps the leagues whose rewards it collected apart; they go as every
    // grant does now.
    for (const auto& [instanceId, category] : std::exchange(saveGame->collectedLeagueRewards, {}))
        Grant(instanceId, category);
    if (isCheckingLeagueFinished) return;
    // Removal is put off to this point because an answer only queues its id; erasing in the answer
    // could pull entries away from under the loop below if the answer came during the call.
    for (const std::string& id : leaguesToRemove) {
        std::erase_if(saveGame->leagueEndInfos,
                      [&id](const LeagueEndInfo& info) { return info.instanceId == id; });
        Log::Info("LeagueEndController: LeagueRankings.RemoveAll({})", id);
    }
    leaguesToRemove.clear();

    if (!VuskDateTime::IsInitialized()) return;
    const DateTime now = VuskDateTime::UtcNow();
    for (const LeagueEndInfo& info : saveGame->leagueEndInfos) {
        // A season that ends at 12:00:00 is first asked about after 12:00:10.
        if (now <= info.seasonEndsAt.AddSeconds(EndGraceSeconds)) continue;
        const auto last = timeRealLastFinishedChecks.find(info.instanceId);
        // A league not yet checked in this run counts as checked at -60, so it is due at once: at
        // real time 5 the difference is 65. Checked at 5, it is due again at 65.
        const double lastCheck =
            last == timeRealLastFinishedChecks.end() ? -checkIntervalSeconds : last->second;
        if (Time::Real() - lastCheck < checkIntervalSeconds) continue;
        CheckLeagueEnd(info.instanceId);
        // One request at a time. If several leagues are due, the next one gets its turn after this
        // answer, because the league just asked must wait out its interval.
        return;
    }
}

void LeagueEndController::CheckLeagueEnd(const std::string& instanceId) {
    // Set before the request goes out, so that even an answer that came during the call would
    // clear it last. Both callbacks must reset it, or `Tick` would never check a league again.
    isCheckingLeagueFinished = true;
    timeRealLastFinishedChecks[instanceId] = Time::Real();
    leagueClient->GetRanking(instanceId,
                             Guard(this,
                                   [this, instanceId](const LeagueRanking& ranking) {
                                       isCheckingLeagueFinished = false;
                                       OnLeagueEndChecked(instanceId, ranking);
                                   }),
                             Guard(this, [this] {
                                 // Offline or timed out: the league stays watched, and is asked
                                 // again in a minute.
                                 isCheckingLeagueFinished = false;
                             }));
}

// Sorts the answer into three cases: an invalid table ends the watch, an unfinished season leaves
// the league to be asked again after the interval, and a finished one is shown and removed at the
// next free `Tick`.
void LeagueEndController::OnLeagueEndChecked(const std::string& instanceId,
                                             const LeagueRanking& ranking) {
    if (!ranking.IsValid()) {
        Log::Warning("Invalid league instance id {}. Removing from LeagueEndInfos.", instanceId);
        leaguesToRemove.push_back(instanceId);
        return;
    }
    const LeagueInfo& info = *ranking.leagueInfo;
    Log::Info(
        "LeagueEndController: updatedLeagueRanking.isFinished: {}, instanceID: {}, "
        "seasonEndsAt: {}",
        info.isFinished ? "True" : "False", instanceId, info.seasonsEndsAt);
    // The test of `saveGame` also covers `IsGrantOnItsWay` below, which dereferences it unchecked.
    if (!info.isFinished || !saveGame) return;

    leaguesToRemove.push_back(instanceId);
    // Its rewards were collected already; their grant is on its way.
    if (IsGrantOnItsWay(instanceId)) return;
    if (PopupLeagueV2Reward* popup = popupHelper->ShowPopupLeagueV2Reward())
        popup->Initialize(ranking);
    // The daily score is cleared only by the end of a daily league, while the rank below goes to
    // -1 for a league of any duration.
    if (BackendLeagueClient::ParseLeagueDuration(&info) == HighscoreUpdateDuration::Daily) {
        saveGame->dailyScore = 0;
        saveGame->lastFinishedDailyLeagueId = instanceId;
    }
    saveGame->dailyRank = -1;
    OnShowLeagueEndPopup();
}

// Remembers an id once; confirming it again neither adds it nor moves it to the end of the list.
void LeagueEndController::ConfirmLeagueEnd(const std::string& instanceId) {
    if (instanceId.empty())
        return Log::Error("instanceId is not valid. Cannot confirm league end.");
    auto& ids = cachedLeagueEnds.leagueEndInstanceIds;
    if (std::ranges::count(ids, instanceId) == 0) ids.push_back(instanceId);
    Log::Info("ConfirmLeagueEnd: {}", instanceId);
    // One erase is enough, since a call adds at most one id: the eleventh pushes out the first,
    // and that league could then be watched again.
    if (std::ssize(ids) > MaxConfirmedLeagueEnds) ids.erase(ids.begin());
    // With the setting off, which is the default, a new confirmation lasts only until the game
    // ends.
    if (titleData->GetBool("SaveConfirmedLeagueEndsToDisk", false))
        CacheToDisk::Save(cachedLeagueEnds, cachedLeagueEndsPath);
}

void LeagueEndController::CollectRewards(const std::string& instanceId,
                                         HighscoreUpdateDuration category) {
    if (instanceId.empty() || !saveGame) return;
    Grant(instanceId, category);
}

// At most one grant per league is stored, so repeated calls while one is waiting change nothing.
// Needs a loaded `saveGame`.
void LeagueEndController::Grant(const std::string& instanceId, HighscoreUpdateDuration category) {
    // Kept before it goes: a game that ends while the grant travels asks again at its next start.
    if (!IsGrantOnItsWay(instanceId))
        sentRequests->Add(GrantKind, {{"instanceId", instanceId}, {"category", category}});
}

// Looks in the save game's stored requests, so a grant left over from an earlier run counts as
// well.
bool LeagueEndController::IsGrantOnItsWay(const std::string& instanceId) const {
    return std::ranges::any_of(saveGame->sentRequests, [&instanceId](const SentRequest& sent) {
        return sent.kind == GrantKind &&
               ReadMember<std::string>(sent.parameters, "instanceId") == instanceId;
    });
}

void LeagueEndController::SendRewardGrant(const SentRequest& sent,
                                          const std::function<void(bool)>& settled) {
    const std::string instanceId =
        ReadMember<std::string>(sent.parameters, "instanceId").value_or("");
    // The category isn't part of the backend call; it is only used when the granted rewards are
    // applied.
    const auto category = ReadMember<HighscoreUpdateDuration>(sent.parameters, "category")
                              .value_or(HighscoreUpdateDuration::Daily);
    // The callbacks hold their own copies of `settled` and the ids, because the references passed
    // in need not live until the answer arrives.
    leagueClient->GrantPendingRewardsByReasonId(
        instanceId,
        Guard(this,
              [this, instanceId, category, settled](const GrantedRewardsInfo& info) {
                  if (saveGame)
                      ApplyGrantedLeagueRewards(*saveGame, *trackingController, instanceId,
                                                category, info);
                  // Reported only after the rewards are in the save game, so the request isn't
                  // given up before they are applied.
                  settled(true);
              }),
        Guard(this, [settled](bool isRefused) {
            Log::Error("Failed to grant league rewards");
            // Refused, it paid nothing and the rewards wait on the backend. Without an answer the
            // backend may have paid: the grant is sent again, and pays nothing then.
            settled(isRefused);
        }));
}

}  // namespace vusk
