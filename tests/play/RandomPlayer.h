#pragma once

#include <QPointF>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Owner.h"
#include "tests/support/TestWorld.h"

class QQuickItem;

namespace vusk {
enum class ShopItemCategory;
}

namespace vusk::test {

/// A player who knows nothing of the game and touches whatever it draws: taps, drags, long presses,
/// the wheel and the back key, now and then typing, a restart, a trip to the background, a jump of
/// the clock or a broken connection. Every choice comes from its seed, so a seed repeats a run.
///
/// After every action it checks what must always hold: no balance is negative, a restarted game
/// loads its save, and no screen keeps the player in. Now and then, and at the end, it mends the
/// connection, lets what is on its way arrive, and counts: each balance on the backend and on the
/// device must be what the game granted and took since the start. A check that fails fails the test
/// with the seed, the action's number and the last actions, and ends the run.
class CurrencyLedger;

class RandomPlayer : public Owner {
public:
    /// The game must have begun (`TestWorld::Begin`).
    RandomPlayer(TestWorld& game, std::uint64_t seed);
    ~RandomPlayer();

    /// Plays that many actions, or fewer when a check fails.
    void Play(int actions);
    /// The command that plays the same run again, for the report of a failure.
    void SetHowToRepeat(std::string command) { howToRepeat = std::move(command); }

    struct Tally {
        int actions = 0;
        int taps = 0;
        int drags = 0;
        int backKeys = 0;
        int restarts = 0;
        int tripsAway = 0;
        int clockJumps = 0;
        int faults = 0;
        int sales = 0;
        /// Times that it found its way back to the map after it had been away from it for long.
        int waysOut = 0;
        /// The screens that it saw, by their description.
        std::set<std::string> screens;
    };
    const Tally& GetTally() const { return tally; }
    /// Of every action that it made, in order.
    std::uint64_t Digest() const { return digest; }

private:
    // Actions.
    void Act();
    void TapControl();
    void TapDrawn();
    void TapAnywhere();
    /// One tap, noted and counted, and the few frames after it.
    void TapAt(QPointF point, std::string note);
    void DragSomewhere();
    void LongPressControl();
    void TurnWheel();
    void PressBack();
    void TypeText();
    void Wait();
    void GoAway();
    void JumpClock();
    void RestoreClock();
    void BreakConnection();
    /// The next request of one kind that changes what the player holds arrives late, after the
    /// game has given up on it; then the player goes on, now and then to buy or swap.
    void DelayAChange();
    /// With a lateness drawn for a late arrival.
    void Break(const std::string& pattern, Fault fault, int times);
    /// Confirms the sale of a building or a unit.
    void SellSomething();
    /// Holds the answers of the next few requests, and crashes before they come.
    void CrashWhileSending();
    /// Buys an article of the currencies' tab or a unit.
    void Shop();
    /// Buys a unit, loses or holds the answer of its spend, and buys an article within seconds.
    void SpendThenBuy();
    /// Collects what a popup offers, the login bonus or a league's rewards, with the answer lost,
    /// held or never given, and now and then crashes while it travels.
    void CollectOffered();
    /// Swaps a challenge for another, now and then with the answer lost.
    void RerollChallenge();
    /// The clocks move on to the last seconds before midnight, which the next actions pass.
    void NearMidnight();
    /// Opens the shop at that tab and confirms the purchase of one of its articles that can be
    /// bought now; whether it found one.
    bool BuyInTheShop(ShopItemCategory category);
    /// Buys in the shop within seconds of the loading screen's end, as a player does who restarts
    /// to buy.
    void BuyAfterLaunch();
    void Restart();
    /// After a trip to the background, or as a crash would end it.
    void Restart(bool isSwipedAway);

    // Checks.
    void Check();
    void CheckBalances();
    void CheckSaveFile();
    void CheckLoadedSave();
    /// The challenges on the device, in their slots, are those that the backend holds, in the
    /// rotation that both hold.
    void CheckChallenges();
    /// Notes each swap that the (new) game makes, for the report of `CheckChallenges`.
    void FollowSwaps();
    /// With a sound connection, until nothing is left to send; then the count of each currency.
    void SettleAndCount();
    /// Back, then each thing that can be tapped, until the map is reached.
    void FindWayOut();
    /// Runs until the state is no longer that one, for a minute and a half at most.
    void WaitForChange(const std::string& from);

    /// What is open: the view, the map's mode and the popups, or the loading screen.
    std::string Screen();
    /// The screen and the things on it that can be tapped.
    std::string State();
    bool IsAtHome();
    /// The drawn items that a tap on their middle reaches, topmost first.
    std::vector<QQuickItem*> Controls();
    /// A spot of the item that a tap reaches, or its middle.
    QPointF SpotOf(const QQuickItem& item);
    QPointF AnyPoint();

    void Note(std::string action);
    void Fail(const std::string& what);
    int Below(int bound);
    double Between(double low, double high);
    bool Chance(double share);

    TestWorld& game;
    std::uint64_t seed;
    std::string howToRepeat;
    std::unique_ptr<CurrencyLedger> ledger;
    std::mt19937_64 random;
    Tally tally;
    bool hasFailed = false;
    /// What the last actions were, oldest first.
    std::vector<std::string> trail;
    std::uint64_t digest = 0;

    std::string screen;
    int actionsAwayFromHome = 0;
    /// After a restart, until the save is in play again.
    bool isLoadPending = false;
    int actionsSinceLaunch = 0;
    /// Buys once the restarted game shows its map.
    bool isBuyingAfterLaunch = false;
    /// The challenges swapped since the last count, for the report of one that the device lost:
    /// those that the player chose with the fault of their answers, and every swap that the game
    /// made, also from a tap, with what its answer left.
    std::vector<std::string> swaps;
    /// What a restarted game must at least load.
    int savedVersion = 0;
    int loadFailuresBefore = 0;
    int mismatchesBefore = 0;
    std::string playerId;
    /// How far the phone's clock is set wrong, and for how many more actions.
    TimeSpan clockShift;
    int restoreClockIn = 0;
};

}  // namespace vusk::test
