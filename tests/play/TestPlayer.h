#pragma once

#include <map>
#include <set>

#include "state/economy/Costs.h"
#include "state/records/PlayerUnit.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {

/// A diligent player without fingers. Every few seconds it collects what is finished, sends out
/// what is free, and buys the cheapest thing that it may, all through the game's own services.
class TestPlayer {
public:
    /// What it has come across. Times are seconds of play.
    struct Diary {
        int operationsCollected = 0;
        std::int64_t coinsEarned = 0;
        std::vector<double> purchaseTimes;
        int buildingUpgrades = 0;
        int unitUpgrades = 0;
        int gifts = 0;
        bool metPriorityOperation = false;
        bool metHotspot = false;
        bool metTruck = false;
        double longestWaitForAnOperation = 0;
        /// The longest that any unit stayed in one state other than waiting at home.
        double longestUnitState = 0;
    };

    /// Starts where the main tutorial ends: with one fire station and two engines.
    explicit TestPlayer(TestWorld& game);

    void Play(TimeSpan duration);
    const Diary& GetDiary() const { return diary; }

private:
    struct Offer {
        Costs costs;
        std::function<void()> take;
    };

    void Look();
    void Collect();
    void Dispatch(SceneOperation& operation);
    void Shop();
    void AddBuildingOffers(std::vector<Offer>& offers);
    void AddUnitOffers(std::vector<Offer>& offers);
    static void StartBuilding(PurchaseTime& record, int seconds);

    TestWorld& game;
    Diary diary;
    double now = 0;
    double lastNewOperation = 0;
    std::set<std::string> seenOperations;
    std::map<std::string, std::pair<PlayerUnitState, double>> unitStateSince;
};

}  // namespace vusk::test
