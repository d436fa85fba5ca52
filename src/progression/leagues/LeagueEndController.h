#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/net/Json.h"

namespace vusk {

class GameController;
class HighscoreController;
class ILeagueClient;
class ISaveGameManager;
class ITitleData;
class PopupHelper;
class SaveGame;
class SentRequests;
class TrackingController;
enum class HighscoreUpdateDuration;
struct LeagueRanking;
struct SentRequest;

/// Watches every league that the player was ranked in until its season is over, then fetches the
/// final table, shows how it ended, and clears the daily standing. A league end that the player
/// has confirmed is not shown again while the confirmation is remembered.
class LeagueEndController final : public Owner {
public:
    static constexpr double checkIntervalSeconds = 60;
    static constexpr const char* cachedLeagueEndsPath = "cachedLeagueEnds.txt";
    static constexpr int MaxConfirmedLeagueEnds = 10;
    /// How long after its end a league is still watched.
    static constexpr int KeptDays = 60;

    /// The league ends that the player has seen, oldest first.
    struct ConfirmedLeagueEnds {
        std::vector<std::string> leagueEndInstanceIds;

        void MapJson(JsonFields& field);
    };

    void Initialize();
    void Tick();

    void ConfirmLeagueEnd(const std::string& instanceId);
    /// Asks the backend to pay the league's rewards, and asks again, also after a restart, until
    /// it answers, as every request kept with its id (`SentRequests`): the backend pays a league's
    /// rewards once, and each answer brings the inventory that shows them. The league's end is not
    /// offered again meanwhile.
    void CollectRewards(const std::string& instanceId, HighscoreUpdateDuration category);
    bool IsConfirmed(const std::string& instanceId) const;

    Event<> OnShowLeagueEndPopup;

private:
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void WatchLeague(const LeagueRanking& ranking);
    void Watch(const std::string& instanceId, DateTime seasonEndsAt);
    void CheckLeagueEnd(const std::string& instanceId);
    void OnLeagueEndChecked(const std::string& instanceId, const LeagueRanking& ranking);
    void Grant(const std::string& instanceId, HighscoreUpdateDuration category);
    bool IsGrantOnItsWay(const std::string& instanceId) const;
    void SendRewardGrant(const SentRequest& sent, const std::function<void(bool)>& settled);

    Inject<ISaveGameManager> saveGameManager;
    Inject<GameController> gameController;
    Inject<ILeagueClient> leagueClient;
    Inject<PopupHelper> popupHelper;
    Inject<HighscoreController> highscoreController;
    Inject<ITitleData> titleData;
    Inject<SentRequests> sentRequests;
    Inject<TrackingController> trackingController;

    std::shared_ptr<SaveGame> saveGame;
    std::map<std::string, double> timeRealLastFinishedChecks;
    bool isCheckingLeagueFinished = false;
    std::vector<std::string> leaguesToRemove;
    ConfirmedLeagueEnds cachedLeagueEnds;
};

}  // namespace vusk
