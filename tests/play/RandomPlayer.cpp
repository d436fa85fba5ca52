/*
 * Plays the game with weighted random actions drawn from one seed and checks it after each of
 * them. Play repeats an action and a check; after each thousand actions, and at the end,
 * SettleAndCount lets the traffic finish and compares the device with the backend. What happens is
 * told to Note, which feeds the trail, the digest and the crash report. The first failed check
 * sets hasFailed, and callers return on it. A restart replaces the running game, so Restart must
 * renew subscriptions and the baselines that the load is judged by.
 */
#include "tests/play/RandomPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItem.h"
#include "core/hub/GameController.h"
#include "platform/base/Text.h"
#include "platform/device/SimulatedSheet.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Markup.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"
#include "progression/login_bonus/LoginBonus2Display.h"
#include "progression/mastery/ChallengeLists.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryDTOs.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewMode.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/LocalSaveGameManager.h"
#include "tests/play/CurrencyLedger.h"
#include "tests/support/LogCapture.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
// Where the compiler does not report the address sanitizer through __has_feature, this stays
// undefined and the crash callback is left out of the build.
#define VUSK_HAS_SANITIZER 1
#endif
#endif

namespace vusk::test {
namespace {

/// How many actions may pass away from the map before the player looks for the way back.
constexpr int ActionsBeforeLookingForTheWayOut = 60;
/// Back key presses and taps that must lead back to the map from wherever the player is.
constexpr int MostTriesForTheWayOut = 120;
/// How many actions after a restart the save game must be in play again.
constexpr int MostActionsUntilLoaded = 300;
constexpr std::size_t TrailLength = 25;
constexpr const char* HomeScreen = "Main View/Normal";

/// The one that plays now, for the report of a crash.
RandomPlayer* current = nullptr;
// Written in full by each Note, so that nothing has to be put together while the process dies. It
// is global because the sanitizer's callback takes no argument.
std::string crashReport;

#ifdef VUSK_HAS_SANITIZER
void PrintCrashReport() {
    fmt::print(stderr, "{}\n", crashReport);
}
#endif

/// The name of the item's QML type, or of its class, without the number that the process gives
/// each type as it is made ("_QMLTYPE_12" or "_QML_870"): it differs from one game to the next
/// within a process.
std::string TypeOf(const QObject& item) {
    const std::string name = item.metaObject()->className();
    return name.substr(0, name.find("_QML"));
}

/// The popup's template, which may share its class with others.
std::string NameOfPopup(const VuskPopup& popup) {
    // The context's base URL is the file that the popup was made from:
    // PopupLoginBonus2Template.qml gives "PopupLoginBonus2". CollectOffered compares these names.
    // A file name without the ending is kept whole, as find then gives npos.
    const QQmlContext* context = qmlContext(&popup);
    if (!context) return TypeOf(popup);
    const std::string file = context->baseUrl().fileName().toStdString();
    return file.substr(0, file.find("Template.qml"));
}

// Serves as a key as well as a text: FindWayOut remembers by it what was tried, and State tells
// screens apart by it. The position is part of it, so two buttons of one type differ, and a
// control that has moved counts as new.
std::string DescriptionOf(const QQuickItem& item) {
    std::string name = TypeOf(item);
    if (!item.objectName().isEmpty()) name += " '" + item.objectName().toStdString() + "'";
    const QPointF middle = CanvasCentreOf(item);
    return fmt::format("{} at {:.0f},{:.0f}", name, middle.x(), middle.y());
}

/// How often the log says that a file of the profile, such as the route tables beside the save,
/// did not read. Other answers that did not parse, such as a place's name in garbage, are not
/// files.
int FilesThatFailedToLoad() {
    // The parts must match the wording of the log lines. The count covers all that the log holds,
    // so a caller has to compare it with a count taken earlier.
    const auto has = [](const std::string& line, std::string_view part) {
        return line.find(part) != std::string::npos;
    };
    const auto errors = LogCapture::Lines(Log::Level::Error);
    return static_cast<int>(std::ranges::count_if(errors, [&](const std::string& line) {
        return (has(line, "Unable to load ") && has(line, ". Exception: ")) ||
               has(line, "Failed to deserialize data for key ") || has(line, "from disk:");
    }));
}

// Lists entries with an amount of 0 too, since they may stay in the map after their spend is done.
std::string QueuedSpends(const SaveGame& saved) {
    std::vector<std::string> queued;
    for (const auto& [currency, amount] : saved.pendingSubtractCurrencies)
        queued.push_back(fmt::format("{} {}", amount, VUSKCurrencies::GetString(currency)));
    return queued.empty() ? "none" : Text::Join(queued, ", ");
}

std::string NameOf(const QPointF& point) {
    return fmt::format("{:.0f},{:.0f}", point.x(), point.y());
}

/// A term's text as the screen shows it, in the language that the game speaks.
std::string Shown(std::string_view term) {
    // Markup is removed so that the result can be compared with the plain text of an item.
    return Markup::ToPlainText(ToQt(Localization::Translate(term))).toStdString();
}

/// The faults that a request may meet once the player has acted, by their names, and none.
struct Trouble {
    Fault fault;
    const char* name;
};
// None must stay last: SpendThenBuy draws from all but the last entry to be sure of a fault, while
// other callers draw from the whole list.
constexpr std::array Troubles{
    Trouble{Fault::AnswerLost, "is lost"},
    Trouble{Fault::AnswerHeld, "is held"},
    Trouble{Fault::NoAnswer, "never comes"},
    Trouble{Fault::ServerError, "is a server error"},
    Trouble{Fault::Offline, "finds no connection"},
    Trouble{Fault::ArrivesLate, "never comes, and the request arrives late"},
    Trouble{Fault::None, "comes"},
};

/// The requests that change what the player holds.
constexpr std::array<std::string_view, 11> BalanceChanges{
    "PurchaseItem",
    "RedeemReceipt",
    "SubtractVirtualCurrency",
    "ChangeChallengeFunction",
    "ClaimChallengeFunction",
    "ClaimChallengeVaultFunction",
    "ClaimMilestoneFunction",
    "VerifyDailyLogin2Function",
    "VerifyRewardFunction",
    "GrantPendingRewardFunction",
    "GrantPendingRewardsFunction",
};

// Joined with the same ", " as the backend's ids in CheckChallenges, where the two texts are
// compared. Order counts, and an empty slot reads "none".
std::string IdsOf(const Challenges& challenges) {
    std::vector<std::string> ids;
    for (const ChallengeRef& challenge : challenges)
        ids.push_back(challenge ? challenge->dataId : "none");
    return Text::Join(ids, ", ");
}

}  // namespace

// The ledger needs the player's id, so that is fetched first. The first look at the screen comes
// last and gives the field a value before any action.
RandomPlayer::RandomPlayer(TestWorld& world, std::uint64_t seed)
    : game(world), seed(seed), random(seed) {
    current = this;
#ifdef VUSK_HAS_SANITIZER
    __sanitizer_set_death_callback(&PrintCrashReport);
#endif
    playerId = game.PlayerId();
    ledger = std::make_unique<CurrencyLedger>(game, playerId);
    FollowSwaps();
    screen = Screen();
}

// The callback stays installed after the player is gone, so the report is emptied to keep a later
// crash from naming this run.
RandomPlayer::~RandomPlayer() {
    current = nullptr;
    crashReport.clear();
}

// The action count lives in the tally and goes on over several calls. A first call with 2500
// actions settles at 1000 and 2000, and once more at 2500 by the last line.
void RandomPlayer::Play(int actions) {
    constexpr int ActionsBetweenReports = 1000;
    for (int action = 0; action < actions && !hasFailed; ++action) {
        ++tally.actions;
        // Told before the action, so that the ledger can date what the action sets off.
        ledger->SetAction(tally.actions);
        Act();
        if (!hasFailed) Check();
        if (tally.actions % ActionsBetweenReports == 0 && !hasFailed) SettleAndCount();
        if (tally.actions % ActionsBetweenReports == 0) {
            fmt::print("Random player, seed {}: {} actions, {} screens seen\n", seed, tally.actions,
                       tally.screens.size());
            std::fflush(stdout);
            // What is kept for a report would otherwise grow with the length of the run.
            game.transport.ForgetSent();
            // A restarted game's load is judged by what it logs.
            if (!isLoadPending) LogCapture::Clear();
        }
    }
    // Skipped when the last action has already settled in the loop.
    if (!hasFailed && tally.actions % ActionsBetweenReports != 0) SettleAndCount();
}

// Actions.

void RandomPlayer::Act() {
    // Counts down once per action: a value of 5 set in one action puts the clock right at the
    // start of the fifth action after it.
    if (restoreClockIn > 0 && --restoreClockIn == 0) RestoreClock();
    if (game.transport.HeldCount() > 0 && Chance(0.1)) {
        Note("answers arrive");
        game.transport.ReleaseHeld();
    }

    struct Choice {
        int weight;
        void (RandomPlayer::*act)();
    };
    // The weights add up to 1038, and an action's share is its weight out of that sum, so a new
    // entry makes all others a little rarer. Several actions fall back on TapControl, TapAnywhere
    // or Wait when they find nothing to work on, which raises the real share of those.
    static constexpr std::array Choices{
        Choice{440, &RandomPlayer::TapControl},
        Choice{120, &RandomPlayer::TapDrawn},
        Choice{40, &RandomPlayer::TapAnywhere},
        Choice{100, &RandomPlayer::DragSomewhere},
        Choice{30, &RandomPlayer::LongPressControl},
        Choice{25, &RandomPlayer::TurnWheel},
        Choice{90, &RandomPlayer::PressBack},
        Choice{20, &RandomPlayer::TypeText},
        Choice{80, &RandomPlayer::Wait},
        Choice{12, &RandomPlayer::GoAway},
        Choice{10, &RandomPlayer::JumpClock},
        Choice{15, &RandomPlayer::BreakConnection},
        Choice{8, &RandomPlayer::DelayAChange},
        Choice{4, &RandomPlayer::Restart},
        Choice{6, &RandomPlayer::SellSomething},
        Choice{4, &RandomPlayer::CrashWhileSending},
        Choice{8, &RandomPlayer::Shop},
        Choice{6, &RandomPlayer::SpendThenBuy},
        Choice{12, &RandomPlayer::CollectOffered},
        Choice{5, &RandomPlayer::RerollChallenge},
        Choice{3, &RandomPlayer::NearMidnight},
    };
    int total = 0;
    for (const Choice& choice : Choices) total += choice.weight;
    // Walks along the weights until the drawn number falls inside one. A draw of 600 passes
    // TapControl (160 left), TapDrawn (40 left) and TapAnywhere (0 left), and lands on
    // DragSomewhere, as 0 is below 100.
    int drawn = Below(total);
    for (const Choice& choice : Choices) {
        if (drawn < choice.weight) return (this->*choice.act)();
        drawn -= choice.weight;
    }
}

// With 20 controls, one of the first four is tapped with a chance of 0.5/4 + 0.5/20, or 15 %, and
// any other with 2.5 %. This relies on Controls keeping the order of the drawn items.
void RandomPlayer::TapControl() {
    const std::vector<QQuickItem*> controls = Controls();
    if (controls.empty()) return TapAnywhere();
    // Those on top, which are the ones that a player sees first, are the likelier.
    const auto index = static_cast<std::size_t>(
        Chance(0.5) ? Below(std::min<int>(4, std::ssize(controls))) : Below(std::ssize(controls)));
    const QQuickItem& control = *controls[index];
    const QPointF spot = SpotOf(control);
    TapAt(spot, "tap " + DescriptionOf(control));
}

void RandomPlayer::TapDrawn() {
    // Also what takes no press itself, such as a label on the map, which the map beneath takes.
    const std::vector<QQuickItem*> items = game.DrawnItems();
    if (items.empty()) return TapAnywhere();
    const QQuickItem& item = *items[static_cast<std::size_t>(Below(std::ssize(items)))];
    TapAt(CanvasCentreOf(item), "tap on " + DescriptionOf(item));
}

void RandomPlayer::TapAnywhere() {
    const QPointF point = AnyPoint();
    TapAt(point, "tap at " + NameOf(point));
}

// The note comes before the tap, so that a crash during the tap is reported with it. Afterwards 0
// to 11 frames are asked for, so the next action may come while the screen is still changing.
void RandomPlayer::TapAt(QPointF point, std::string note) {
    Note(std::move(note));
    ++tally.taps;
    game.Tap(point);
    game.Step(Below(12));
}

void RandomPlayer::DragSomewhere() {
    const std::vector<QQuickItem*> items = game.DrawnItems();
    const QPointF from =
        items.empty() || Chance(0.3)
            ? AnyPoint()
            : CanvasCentreOf(*items[static_cast<std::size_t>(Below(std::ssize(items)))]);
    // Mostly a short swipe, as on a list or the map; now and then across the screen.
    const QPointF to =
        Chance(0.7) ? from + QPointF(Between(-400, 400), Between(-600, 600)) : AnyPoint();
    // The time is drawn apart from the distance, so the same path can be a quick flick or a slow
    // pull.
    const double seconds = Between(0.05, 0.8);
    const bool fling = Chance(0.4);
    Note(fmt::format("drag {} to {} in {:.2f} s{}", NameOf(from), NameOf(to), seconds,
                     fling ? ", flung" : ""));
    ++tally.drags;
    game.Drag(from, to, seconds, fling);
    game.Step(Below(8));
}

void RandomPlayer::LongPressControl() {
    const std::vector<QQuickItem*> controls = Controls();
    if (controls.empty()) return TapAnywhere();
    const QQuickItem& control = *controls[static_cast<std::size_t>(Below(std::ssize(controls)))];
    const QPointF spot = SpotOf(control);
    const double seconds = Between(0.4, 2.5);
    Note(fmt::format("long press {} for {:.1f} s", DescriptionOf(control), seconds));
    ++tally.taps;
    // The finger stays on the same spot while the game runs on, so what lies beneath it may change
    // before it is lifted.
    game.FingerDown(spot);
    game.Run(seconds);
    game.FingerUp();
    game.Step(1 + Below(8));
}

void RandomPlayer::TurnWheel() {
    const QPointF point = AnyPoint();
    // One to four notches either way, never zero.
    const int notches = Chance(0.5) ? 1 + Below(4) : -1 - Below(4);
    Note(fmt::format("wheel {} notches at {}", notches, NameOf(point)));
    game.Wheel(point, notches);
    game.Step(Below(8));
}

void RandomPlayer::PressBack() {
    Note("back");
    ++tally.backKeys;
    game.PressBack();
    game.Step(Below(12));
}

void RandomPlayer::TypeText() {
    const QQuickItem* focus = game.GetStage().Window().activeFocusItem();
    // Checked by class name, and only a focused text input is typed into; otherwise the turn
    // becomes a tap.
    if (!focus || !focus->inherits("QQuickTextInput")) return TapControl();
    static constexpr std::string_view Letters[] = {
        "a", "Z", "9",  " ", "\xC3\xA4", "\xC3\x9F", "\xE2\x82\xAC", "'", "\"", "{", "}", "<",
        "%", "&", "\\", "/", ".",        "-"};
    std::string text;
    // Counts letters, not bytes: some entries of the table are several bytes long and are added
    // whole, so that the text stays valid UTF-8.
    const int length = 1 + Below(16);
    for (int letter = 0; letter < length; ++letter)
        text += Letters[static_cast<std::size_t>(Below(std::ssize(Letters)))];
    Note("type \"" + text + "\"");
    game.Type(text);
    if (Chance(0.3)) {
        Note("enter");
        game.PressKey(Qt::Key_Return);
    }
    game.Step(Below(8));
}

void RandomPlayer::Wait() {
    // A long wait runs on longer frames, as a phone that is busy would.
    const double seconds = Chance(0.8) ? Between(0.2, 3) : Between(3, 60);
    Note(fmt::format("wait {:.1f} s", seconds));
    // The frame length is a setting of the world and must be put back, or the following actions
    // would run on long frames too. At 0.2 s a wait of 60 s takes 300 frames.
    const double frame = game.frameSeconds;
    if (seconds > 3) game.frameSeconds = 0.2;
    game.Run(seconds);
    game.frameSeconds = frame;
}

void RandomPlayer::GoAway() {
    // Seven trips in ten last up to ten minutes. Of the rest, 85 % last up to eight hours, which
    // is 25.5 % of all, and the remaining 4.5 % last one to three days.
    const double minutes = Chance(0.7)    ? Between(0.1, 10)
                           : Chance(0.85) ? Between(10, 8 * 60)
                                          : Between(24 * 60, 3 * 24 * 60);
    Note(fmt::format("away for {:.1f} min", minutes));
    ++tally.tripsAway;
    game.StayAway(TimeSpan::FromMinutes(minutes));
    game.Step(1 + Below(10));
}

// Plays two different things: time that really passes in one leap, and a wall clock that is wrong
// for a while. Only the second leaves a shift behind that RestoreClock has to undo.
void RandomPlayer::JumpClock() {
    ++tally.clockJumps;
    if (Chance(0.5)) {
        // The phone slept without telling the game: all that time passes at once.
        const double minutes = Chance(0.8) ? Between(0.5, 30) : Between(30, 24 * 60);
        Note(fmt::format("{:.1f} min pass in one frame", minutes));
        game.PassTime(TimeSpan::FromMinutes(minutes));
        game.Step();
        return;
    }
    // The player sets the phone's clock, and sets it right again a little later.
    RestoreClock();
    const double minutes = Chance(0.5) ? Between(1, 90) : Between(90, 3 * 24 * 60);
    clockShift = TimeSpan::FromMinutes(Chance(0.5) ? minutes : -minutes);
    // Due again 5 to 64 actions later, counted down at the start of each action, unless something
    // else restores the clock first.
    restoreClockIn = 5 + Below(60);
    Note(fmt::format("the phone's clock is set {:.1f} min {}", minutes,
                     clockShift.ticks > 0 ? "ahead" : "back"));
    // Moves only the UTC time. The shift is kept in clockShift, and the earlier one was undone
    // above, so that shifts do not add up.
    game.clock.SetUtcNow(game.clock.UtcNow() + clockShift);
    game.Step();
}

// Does nothing when no shift is set, so callers that need the true time can call it at any moment.
void RandomPlayer::RestoreClock() {
    if (clockShift.ticks == 0) return;
    Note("the phone's clock is set right");
    // Takes the shift off the present time instead of going back to a remembered one, so the time
    // played meanwhile is kept. A clock moved from 12:00 to 13:00 that now reads 13:05 goes back
    // to 12:05.
    game.clock.SetUtcNow(game.clock.UtcNow() - clockShift);
    clockShift = {};
    restoreClockIn = 0;
}

// One time in five it ends the trouble, and otherwise adds a fault for the next 1 to 12 requests.
// An earlier rule is not removed when a new one is added here.
void RandomPlayer::BreakConnection() {
    ++tally.faults;
    if (Chance(0.2)) {
        Note("the connection is sound again");
        game.transport.ClearRules();
        game.transport.ReleaseHeld();
        return;
    }
    static constexpr std::array Faults{Fault::Offline,    Fault::NoAnswer,    Fault::AnswerLost,
                                       Fault::AnswerHeld, Fault::ServerError, Fault::Garbage,
                                       Fault::ArrivesLate};
    static constexpr std::array FaultNames{"no connection", "no answer",     "lost answers",
                                           "held answers",  "server errors", "garbage",
                                           "late arrivals"};
    // One index serves both arrays above, so faults and names must stay in the same order.
    const auto kind = static_cast<std::size_t>(Below(std::ssize(Faults)));
    const int times = 1 + Below(12);
    // Either everything, or the address of one request that went out lately.
    std::string pattern;
    const std::vector<HttpRequest> sent = game.transport.Sent();
    if (!sent.empty() && Chance(0.5)) {
        const std::string& url =
            sent[sent.size() - 1 -
                 static_cast<std::size_t>(Below(std::min<int>(20, std::ssize(sent))))]
                .url;
        // Keeps what follows the last slash, so an address ending in /PurchaseItem gives
        // "PurchaseItem". One of the last 20 requests is taken, which makes it likely that the
        // game sends its kind again.
        pattern = url.substr(url.rfind('/') + 1);
    }
    Note(fmt::format("{} for the next {} requests{}", FaultNames[kind], times,
                     pattern.empty() ? "" : " to " + pattern));
    Break(pattern, Faults[kind], times);
}

// Sets the fault first and then tries to bring about the request that it is meant for. For changes
// with no action of their own here, the rule simply waits until play sends such a request.
void RandomPlayer::DelayAChange() {
    const std::string_view change =
        BalanceChanges[static_cast<std::size_t>(Below(std::ssize(BalanceChanges)))];
    Note(fmt::format("the next {} arrives late", change));
    Break(std::string(change), Fault::ArrivesLate, 1);
    if (change == "ChangeChallengeFunction") return RerollChallenge();
    if (change != "PurchaseItem" && change != "RedeemReceipt") return TapControl();
    // The articles of the currencies' tab, for emeralds or for money. A player who is told that
    // the purchase failed may buy again.
    if (!BuyInTheShop(ShopItemCategory::Currencies) || Chance(0.5)) return;
    // Longer than the game's time-out, so the first purchase has been given up when the second is
    // made, while its request may still reach the server.
    const double seconds = Between(BackendClient::TimeoutSeconds, 40);
    Note(fmt::format("wait {:.1f} s", seconds));
    game.Run(seconds);
    BuyInTheShop(ShopItemCategory::Currencies);
}

void RandomPlayer::Break(const std::string& pattern, Fault fault, int times) {
    // Past the game's time-out, within the time that the server waits for a body.
    constexpr double MostSecondsLate = 60;
    // The delay is one setting of the transport and not part of the rule, so it is drawn anew for
    // each late fault. It starts one second past the time-out to make sure that the game has given
    // up by then.
    if (fault == Fault::ArrivesLate)
        game.transport.lateSeconds = Between(BackendClient::TimeoutSeconds + 1, MostSecondsLate);
    game.transport.Break(pattern, fault, times);
}

// Calls the tools that sell directly instead of looking for the buttons, so that sales happen
// often enough. The object is noted before the sale, while it can still be described.
void RandomPlayer::SellSomething() {
    // Without a valid play session there may be nothing to sell, so the turn becomes a wait.
    if (!game.Hub().IsPlaySessionValid()) return Wait();
    const SceneObjects& objects = game.Get<SceneObjects>();
    const bool isBuilding = Chance(0.3);
    if (isBuilding) {
        const std::vector<SceneBuilding*>& buildings = objects.AllSceneBuildings();
        if (buildings.empty()) return Wait();
        SceneBuilding* building = buildings[static_cast<std::size_t>(Below(std::ssize(buildings)))];
        Note("sells the building " + building->playerBuilding->ToString());
        game.Get<BuildingTools>().Sell(building);
    } else {
        const std::vector<SceneUnit*>& units = objects.AllSceneUnits();
        if (units.empty()) return Wait();
        SceneUnit* unit = units[static_cast<std::size_t>(Below(std::ssize(units)))];
        Note("sells the unit " + unit->ToString());
        game.Get<UnitTools>().Sell(unit);
    }
    ++tally.sales;
    game.Step(1 + Below(20));
}

// The held answers are dropped by Restart, so the next launch has to cope with requests whose
// outcome the game never learned.
void RandomPlayer::CrashWhileSending() {
    const int requests = 1 + Below(8);
    const double seconds = Between(0.2, 8);
    Note(fmt::format("the next {} answers are held, and the game crashes {:.1f} s later", requests,
                     seconds));
    game.transport.Break("", Fault::AnswerHeld, requests);
    game.Run(seconds);
    Restart(false);
}

// Waits when no article could be bought, so that game time passes in this turn as well.
void RandomPlayer::Shop() {
    if (!BuyInTheShop(Chance(0.6) ? ShopItemCategory::Currencies : ShopItemCategory::Units)) Wait();
}

// Buys a unit with its spend in trouble, and then either buys currency at once or crashes and does
// so after the launch. It aims at a purchase that changes the balance while the fate of a spend is
// still open.
void RandomPlayer::SpendThenBuy() {
    const Trouble& trouble = Troubles[static_cast<std::size_t>(Below(std::ssize(Troubles) - 1))];
    Note(fmt::format("the answer of the next spend {}", trouble.name));
    Break("SubtractVirtualCurrency", trouble.fault, 1);
    // Counted beforehand, so that the wait below ends with a new spend and not with an old one in
    // the list. The wait may also run out, since the purchase need not lead to a spend within 6 s.
    const std::size_t spendsBefore = game.transport.Sent("SubtractVirtualCurrency").size();
    if (!BuyInTheShop(ShopItemCategory::Units)) return;
    // The article is bought between the spend and the look into what became of it.
    (void)game.RunUntil(
        [&] { return game.transport.Sent("SubtractVirtualCurrency").size() > spendsBefore; }, 6);
    const double seconds = Between(0, 3);
    Note(fmt::format("wait {:.1f} s", seconds));
    game.Run(seconds);
    if (Chance(0.3)) {
        Restart(false);
        // Has to follow Restart, which draws this flag by chance itself.
        isBuyingAfterLaunch = true;
        return;
    }
    BuyInTheShop(ShopItemCategory::Currencies);
}

// True once a buy button was clicked, whether or not the purchase was confirmed or paid. False
// when the shop cannot be opened or offers nothing that can be clicked; callers then choose
// something else.
bool RandomPlayer::BuyInTheShop(ShopItemCategory category) {
    MainView* main = game.Hub().GetMainView();
    if (!main || !game.Hub().IsPlaySessionValid() || game.IsMapCovered()) return false;
    Note(fmt::format("opens the shop at {}",
                     NamesOf(ShopItemCategory{}).NameOf(static_cast<int>(category))));
    main->OpenShop(category, HowShopWasEntered::MainButton);
    game.Run(0.6);
    ShopView* view = main->GetShopView();
    if (!view || !view->IsActive()) return false;
    // Holds at most one button per article, so an article with several buttons is not the likelier
    // for it.
    std::vector<std::pair<ShopItem*, VuskButton*>> offers;
    for (ShopItem* row : FindAllBelow<ShopItem>(*view))
        for (VuskButton* button : FindAllBelow<VuskButton>(*row))
            if (button->objectName() == "buy" && button->isVisible() && button->CanClick()) {
                offers.emplace_back(row, button);
                break;
            }
    if (offers.empty()) return false;
    const auto& [row, button] = offers[static_cast<std::size_t>(Below(std::ssize(offers)))];
    // As a tap on its button does, once the list is scrolled to it.
    Note("buys " + row->Id());
    button->InvokeClick();
    const std::string confirm = Shown("Common/Confirm");
    // Not each purchase asks for confirmation, so two seconds without the question are no failure.
    if (game.RunUntil(
            [&] {
                const QQuickItem* item = game.FindText(confirm);
                return item && game.CanTap(*item);
            },
            2)) {
        Note("confirm");
        game.Tap(game.FindText(confirm));
        // An eager finger taps twice.
        game.Run(0.3);
        // Looked up again, because the first tap may have closed the question.
        if (const QQuickItem* again = game.FindText(confirm); again && game.CanTap(*again)) {
            Note("confirm again");
            game.Tap(again);
        }
    }
    // Money is paid on the phone's own sheet.
    if (const QQuickItem* pay = game.FindText(Shown("Device/Pay"));
        pay && game.CanTap(*pay) && Chance(0.7)) {
        Note("pays");
        game.Tap(pay);
    }
    game.Step(1 + Below(10));
    return true;
}

// The flag is cleared first, so that the purchase is tried once per launch. Check calls this as
// soon as the restarted game has its save in play.
void RandomPlayer::BuyAfterLaunch() {
    isBuyingAfterLaunch = false;
    (void)game.RunUntil([&] { return !game.IsMapCovered(); }, 10);
    // Mostly at once, before the game has looked into a spend that the last run left unanswered.
    const double seconds = Chance(0.6) ? Between(0, 0.8) : Between(0.8, 3);
    Note(fmt::format("wait {:.1f} s", seconds));
    game.Run(seconds);
    BuyInTheShop(Chance(0.7) ? ShopItemCategory::Currencies : ShopItemCategory::Units);
}

// Looks for a reward that a popup offers, puts the answer of the matching backend function in
// trouble, and only then taps. The names of popups and functions must fit each other, or the fault
// would wait for another request.
void RandomPlayer::CollectOffered() {
    const QQuickItem* target = nullptr;
    std::string function;
    for (const Handle<VuskPopup>& popup : game.Get<PopupHelper>().AllShownPopups()) {
        if (!popup || !popup->isVisible()) continue;
        const std::string name = NameOfPopup(*popup);
        if (name == "PopupLoginBonus2") {
            // Only today's tile is a target, and only while a tap can reach it.
            for (const LoginBonus2Display* tile : FindAllBelow<LoginBonus2Display>(*popup))
                if (tile->IsToday() && game.CanTap(*tile)) target = tile;
            function = "VerifyDailyLogin2Function";
        } else if (name == "PopupCollectReward" || name == "PopupLeagueV2Reward" ||
                   name == "PopupLoginCompensation") {
            const std::string collect = Shown("Common/Collect");
            for (const QQuickItem* item : game.DrawnItems())
                if (popup->isAncestorOf(item) && game.CanTap(*item) &&
                    (item->objectName() == "collect" || item->objectName() == "double" ||
                     item->property("text").toString().toStdString() == collect))
                    target = item;
            function = name == "PopupLeagueV2Reward"  ? "GrantPendingRewardFunction"
                       : name == "PopupCollectReward" ? "VerifyDailyLogin2Function"
                                                      : "VerifyRewardFunction";
        }
        // The first popup with something to collect decides. A popup that matched without a target
        // leaves its function name behind, but the next match overwrites it.
        if (target) break;
    }
    if (!target) return TapControl();
    // Draws from the whole list, so one time in seven the answer simply comes.
    const Trouble& trouble = Troubles[static_cast<std::size_t>(Below(std::ssize(Troubles)))];
    Note(fmt::format("the answer of the next {} {}", function, trouble.name));
    Break(function, trouble.fault, 1);
    TapAt(SpotOf(*target), "collects: tap " + DescriptionOf(*target));
    if (Chance(0.3)) {
        const double seconds = Between(0.1, 4);
        Note(fmt::format("the game crashes {:.1f} s later", seconds));
        game.Run(seconds);
        Restart(false);
    } else if (Chance(0.2)) {
        NearMidnight();
    }
}

// Picks among daily and weekly challenges that are present, not locked against a swap and not yet
// claimed. With none left the turn becomes a wait.
void RandomPlayer::RerollChallenge() {
    const std::shared_ptr<SaveGame> saved = game.Hub().GetSaveGame();
    if (!saved || !game.Hub().IsPlaySessionValid()) return Wait();
    auto& mastery = game.Get<MasteryController>();
    std::vector<ChallengeRef> open;
    for (const MasteryCategory category : {MasteryCategory::Daily, MasteryCategory::Weekly})
        for (const ChallengeRef& challenge : ChallengeLists::Of(*saved, category))
            if (challenge && !mastery.IsRerollLocked(challenge) && !challenge->isClaimed)
                open.push_back(challenge);
    if (open.empty()) return Wait();
    const ChallengeRef challenge = open[static_cast<std::size_t>(Below(std::ssize(open)))];
    const Trouble& trouble = Troubles[static_cast<std::size_t>(Below(std::ssize(Troubles)))];
    Note(fmt::format("swaps the challenge {}, and the answer {}", challenge->dataId, trouble.name));
    Break("ChangeChallengeFunction", trouble.fault, 1);
    // Written before the swap, so that it shows the ids as they were. CheckChallenges prints these
    // lines when device and backend disagree.
    swaps.push_back(fmt::format(
        "at action {}: {} of the {} challenges {}, its answer {}", tally.actions, challenge->dataId,
        NamesOf(MasteryCategory{})
            .NameOf(static_cast<int>(ChallengeLists::CategoryOf(*saved, challenge))),
        IdsOf(ChallengeLists::Of(*saved, ChallengeLists::CategoryOf(*saved, challenge))),
        trouble.name));
    mastery.Reroll(challenge);
    game.Run(0.5);
    // One whose progress would be lost is swapped only when the player agrees.
    if (const QQuickItem* yes = game.FindText(Shown("Common/Swap")); yes && game.CanTap(*yes)) {
        Note("confirm");
        game.Tap(yes);
    }
    game.Step(1 + Below(10));
}

// Puts the game a few seconds before the change of the UTC day, so that the following actions run
// across it. At 22:00:00 with 10 s drawn, 1 h 59 min 50 s pass.
void RandomPlayer::NearMidnight() {
    // A shifted clock would give a wrong distance to midnight, and its later correction would move
    // the game away from it again.
    RestoreClock();
    const DateTime now = game.clock.UtcNow();
    const TimeSpan toMidnight = now.Date().AddDays(1) - now;
    const double seconds = Between(1, 30);
    // Already closer than the drawn distance: passing a zero or negative time is avoided.
    if (toMidnight.TotalSeconds() <= seconds) return Wait();
    Note(fmt::format("the clocks move on to {:.0f} s before midnight", seconds));
    ++tally.clockJumps;
    game.PassTime(toMidnight - TimeSpan::FromSeconds(seconds));
    game.Step();
}

void RandomPlayer::Restart() {
    Restart(Chance(0.5));
}

// The order is the point here: the old game ends, what it left in the log and the save file is
// recorded, and only then does the new one get its first frames. Swiping away gives the game two
// frames in the background in which to react; a crash gives it none.
void RandomPlayer::Restart(bool isSwipedAway) {
    ++tally.restarts;
    RestoreClock();
    Note(isSwipedAway ? "restart after the background" : "restart after a crash");
    if (isSwipedAway) {
        game.GetEngine().SetInBackground(true);
        game.Step(2);
    }
    // Answers on their way are lost with the process.
    game.transport.DropHeld();
    // Told before the game is killed, while the state that the ledger may need is still there.
    ledger->OnCrash();
    game.Kill();
    // In three of ten restarts the faults outlive the game, so that it also has to start on a bad
    // connection.
    if (Chance(0.7)) game.transport.ClearRules();
    if (Chance(0.5)) game.PassTime(TimeSpan::FromMinutes(Between(0, 3 * 60)));
    // Left set, this would make each Check restart the game again and FindWayOut return at once.
    game.device.hasQuit = false;
    // Both counts are baselines: CheckLoadedSave blames the new game only for lines logged after
    // this point. That is why Play does not clear the log while a load is pending.
    loadFailuresBefore = FilesThatFailedToLoad();
    mismatchesBefore = LogCapture::Count("Mismatching login method");
    game.Launch();
    // Before its first frame the new game has read nothing yet.
    game.GetEngine();
    // Ledger and swap records listen to objects of the running game, so both have to be attached
    // to the new one.
    ledger->Follow();
    FollowSwaps();
    // Must come before the first steps, so that the file read is the one that the old game left
    // and not one written by the new.
    CheckSaveFile();
    if (hasFailed) return;
    isLoadPending = true;
    actionsSinceLaunch = 0;
    isBuyingAfterLaunch = Chance(0.3);
    game.Step(1 + Below(30));
}

// Checks.

void RandomPlayer::Check() {
    // Comes first, so that an assertion that failed elsewhere stops play and is reported with the
    // last actions.
    if (testing::Test::HasFailure()) return Fail("the test failed");
    if (const auto faults = ledger->TakeFaults(); !faults.empty())
        return Fail(Text::Join(faults, "; "));
    CheckBalances();
    if (hasFailed) return;

    // A game that quit by itself is started again like any other, and the checks below then apply
    // to the new game.
    if (game.device.hasQuit) {
        Note("the game quit");
        Restart();
        if (hasFailed) return;
    }

    // Counts from 1 for the check right after a launch, as Restart sets it to 0.
    ++actionsSinceLaunch;
    if (isLoadPending) {
        if (game.Hub().IsPlaySessionValid()) {
            // Cleared before the save is judged, so that the load is checked once per launch.
            isLoadPending = false;
            CheckLoadedSave();
            if (hasFailed) return;
            if (isBuyingAfterLaunch) BuyAfterLaunch();
            if (hasFailed || game.device.hasQuit) return;
        } else if (actionsSinceLaunch > MostActionsUntilLoaded) {
            return Fail(fmt::format("the save is not in play {} actions after the restart",
                                    MostActionsUntilLoaded));
        }
    }

    // IsAtHome also stores the present screen, which the next line adds to the tally, so it must
    // be called first.
    actionsAwayFromHome = IsAtHome() ? 0 : actionsAwayFromHome + 1;
    tally.screens.insert(screen);
    if (actionsAwayFromHome >= ActionsBeforeLookingForTheWayOut) FindWayOut();
}

// The device is checked after each action, the backend only after each fiftieth, which makes 20
// looks per thousand actions.
void RandomPlayer::CheckBalances() {
    const std::shared_ptr<SaveGame> saved = game.Hub().GetSaveGame();
    if (saved)
        for (const auto& [code, amount] : saved->inventory.virtualCurrency)
            if (amount < 0) return Fail(fmt::format("the balance of {} is {}", code, amount));
    constexpr int ActionsBetweenBackendChecks = 50;
    if (tally.actions % ActionsBetweenBackendChecks != 0) return;
    for (const auto& [code, amount] : (*game.server)->Admin().Inventory(playerId).virtualCurrency)
        if (amount < 0) return Fail(fmt::format("the backend's balance of {} is {}", code, amount));
}

// Ends all trouble, waits until nothing is on its way, and only then counts. Before that, a
// difference between device and backend could be a request still travelling, and would prove
// nothing.
void RandomPlayer::SettleAndCount() {
    constexpr double MostSecondsToDrain = 240;
    RestoreClock();
    Note("the connection is sound again, and what is on its way arrives");
    game.transport.ClearRules();
    game.transport.ReleaseHeld();
    const auto isDrained = [this] {
        // A game that has quit or has no valid session is not drained, even if its lists are
        // empty.
        if (game.device.hasQuit || !game.Hub().IsPlaySessionValid()) return false;
        const std::shared_ptr<SaveGame> saved = game.Hub().GetSaveGame();
        if (!saved || !saved->pendingRewards.empty() || !saved->sentRequests.empty() ||
            game.transport.HeldCount() > 0 || !game.transport.OnTheirWay().empty())
            return false;
        return std::ranges::all_of(saved->pendingSubtractCurrencies,
                                   [](const auto& entry) { return entry.second == 0; });
    };
    // A request that got no answer is failed by its time-out, and sent again.
    game.Run(BackendClient::TimeoutSeconds + 1);
    bool hasDrained = false;
    // A screen such as a failed login's may wait for the player: then the player finds the way
    // back to the map, and waits again.
    for (int attempt = 0; attempt < 3 && !hasDrained; ++attempt) {
        if (attempt > 0) {
            FindWayOut();
            if (hasFailed || game.device.hasQuit) return;
        }
        // Each of up to three attempts gets 80 s of the 240 s, on frames of 0.1 s. The old frame
        // length is put back below, before any return.
        const double frame = std::exchange(game.frameSeconds, 0.1);
        hasDrained = game.RunUntil(isDrained, MostSecondsToDrain / 3);
        // The answer to what went last, which may start something more.
        if (hasDrained) {
            game.Run(5);
            // Asked again, since the last answer may have sent something new. If so, the next
            // attempt waits for that as well.
            hasDrained = isDrained();
        }
        game.frameSeconds = frame;
        // Nothing is counted on a game that has quit; the Check after the next action starts it
        // again.
        if (game.device.hasQuit) return;
    }
    if (!hasDrained) {
        const std::shared_ptr<SaveGame> saved = game.Hub().GetSaveGame();
        return Fail(fmt::format(
            "what is on its way does not arrive within {} s of a sound connection: the play "
            "session is {}valid, {} answers are held, {} requests on their way, {} rewards "
            "pending, {} kept requests unanswered, spends queued {}",
            MostSecondsToDrain, game.Hub().IsPlaySessionValid() ? "" : "not ",
            game.transport.HeldCount(), game.transport.OnTheirWay().size(),
            saved ? saved->pendingRewards.size() : 0, saved ? saved->sentRequests.size() : 0,
            saved ? QueuedSpends(*saved) : "without a save game"));
    }
    if (const auto faults = ledger->TakeFaults(); !faults.empty())
        return Fail(Text::Join(faults, "; "));
    // Balances are compared before challenges, so a broken ledger is reported first.
    if (const auto broken = ledger->Check(); !broken.empty())
        return Fail(Text::Join(broken, ";\n"));
    CheckChallenges();
}

// Compares the ids and their order with what the backend holds, once for daily and once for weekly
// challenges. A difference may heal by itself, so it has to last through the whole wait before it
// counts as a failure.
void RandomPlayer::CheckChallenges() {
    const auto backendRotation = [this](MasteryCategory category) {
        const auto text =
            (*game.server)
                ->Admin()
                .HiddenData(playerId, category == MasteryCategory::Daily ? "dailyChallenges"
                                                                         : "weeklyChallenges");
        MasteryChallengesDTO rotation;
        // A missing or unreadable entry gives an empty rotation, which differs() takes as nothing
        // to compare.
        if (!text || !FromJsonText(*text, rotation)) return MasteryChallengesDTO();
        return rotation;
    };
    const auto backendIds = [&](MasteryCategory category) {
        return Text::Join(backendRotation(category).challengeIds, ", ");
    };
    // Within the rotation that both hold, told apart by its expiry: one that the backend has not
    // taken yet is the rotations' matter, not that of a swap.
    const auto differs = [&](MasteryCategory category) {
        const std::shared_ptr<SaveGame> saved = game.Hub().GetSaveGame();
        if (!saved) return false;
        const MasteryChallengesDTO rotation = backendRotation(category);
        return !rotation.challengeIds.empty() &&
               ChallengeLists::ResetTimeOf(*saved, category) == rotation.expirationUtc &&
               IdsOf(ChallengeLists::Of(*saved, category)) != backendIds(category);
    };
    // A rotation that the backend did not take is made again two minutes later.
    constexpr double MostSecondsForARotation = 150;
    const double frame = std::exchange(game.frameSeconds, 0.2);
    (void)game.RunUntil(
        [&] {
            return game.Hub().IsPlaySessionValid() && !differs(MasteryCategory::Daily) &&
                   !differs(MasteryCategory::Weekly);
        },
        MostSecondsForARotation);
    game.frameSeconds = frame;
    // Compared once more after the wait, whatever ended it. A difference implies that there is a
    // save game, so the report may read it.
    for (const MasteryCategory category : {MasteryCategory::Daily, MasteryCategory::Weekly})
        if (differs(category))
            return Fail(fmt::format(
                "the device holds the {} challenges {}, the backend {}, {} s after the connection "
                "was sound; the swaps since the last count: {}",
                NamesOf(MasteryCategory{}).NameOf(static_cast<int>(category)),
                IdsOf(ChallengeLists::Of(*game.Hub().GetSaveGame(), category)),
                backendIds(category), MostSecondsForARotation,
                swaps.empty() ? "none" : Text::Join(swaps, "; ")));
    // Reached only when both categories agree, so a later report lists just the swaps made since
    // then.
    swaps.clear();
}

// Keeps a written history of swaps for the report of CheckChallenges; it does not influence play.
// The constructor and each restart call it, because the subscriptions belong to one game.
void RandomPlayer::FollowSwaps() {
    auto& mastery = game.Get<MasteryController>();
    const auto rotation = [&mastery](MasteryCategory category) {
        return fmt::format("the {} challenges {}",
                           NamesOf(MasteryCategory{}).NameOf(static_cast<int>(category)),
                           IdsOf(mastery.GetChallenges(category)));
    };
    mastery.OnBeforeChangeChallenge.Subscribe(
        this, [this, rotation](MasteryCategory category, int slot) {
            swaps.push_back(fmt::format("at action {}: the game swaps slot {} of {}", tally.actions,
                                        slot, rotation(category)));
        });
    mastery.OnAfterChangeChallenge.Subscribe(this, [this, rotation](MasteryCategory category, int) {
        swaps.push_back(
            fmt::format("at action {}: its answer leaves {}", tally.actions, rotation(category)));
    });
    // Such as a reload after a swap whose answer was lost.
    game.Get<IMasteryService>().OnRotationApplied.Subscribe(
        this, [this, rotation](MasteryCategory category) {
            // A rotation is worth a line only when a swap came before it; otherwise ordinary
            // rotations would fill the list.
            if (!swaps.empty())
                swaps.push_back(fmt::format("at action {}: the backend's rotation leaves {}",
                                            tally.actions, rotation(category)));
        });
}

// Judges what the ended game left on disk. A file can load and still be wrong: an unfinished
// tutorial or a save without buildings means that progress was replaced by a blank game.
void RandomPlayer::CheckSaveFile() {
    const auto text = game.files.Read(LocalSaveGameManager::SaveGameFile);
    if (!text) return Fail("the save file cannot be read after the game ended");
    const auto stored = SaveGame::Factory::Read(*text);
    if (!stored) return Fail("the save file does not load: " + stored.Error());
    if (!(*stored)->isTutorial3Finished || (*stored)->buildings.empty())
        return Fail("the save file holds a blank game");
    // The lower bound for the version that CheckLoadedSave accepts.
    savedVersion = (*stored)->version;
}

// Runs once the play session is valid again. With version 120 on disk, a game playing 120 or 121
// passes and one playing 119 fails, unless the log shows a sign-in mismatch since the launch.
void RandomPlayer::CheckLoadedSave() {
    const SaveGame& saved = game.Saved();
    if (FilesThatFailedToLoad() > loadFailuresBefore)
        return Fail("the restarted game could not load a file of its save");
    if (!saved.isTutorial3Finished || saved.buildings.empty())
        return Fail("the restarted game plays a blank save");
    // A copy that another way of signing in wrote is the backend's to choose, older or not.
    const bool isOtherSignIn = LogCapture::Count("Mismatching login method") > mismatchesBefore;
    if (saved.version < savedVersion && !isOtherSignIn)
        return Fail(fmt::format("the restarted game plays version {} of its save, older than {}",
                                saved.version, savedVersion));
}

// Searches for the map the way a patient player would, and fails when a screen cannot be left. On
// an unchanging screen with three controls it goes back, taps three times and waits, repeats all
// that and goes away, tries the four once more, and fails on the fifteenth attempt.
void RandomPlayer::FindWayOut() {
    RestoreClock();
    Note("looks for the way back to the map");
    // Maps each state to what was tried in it, so returning to a known screen goes on with what is
    // left there. References to its values stay valid while other states are added.
    std::map<std::string, std::set<std::string>> tried;
    std::vector<std::string> path;
    for (int attempt = 0; attempt < MostTriesForTheWayOut; ++attempt) {
        if (game.device.hasQuit) return;
        if (IsAtHome()) {
            ++tally.waysOut;
            actionsAwayFromHome = 0;
            return;
        }
        const std::string here = Screen();
        // Added only when the screen changes, so the path in the final report stays readable.
        if (path.empty() || path.back() != here) path.push_back(here);
        // A page that slides over another within one view is told apart by what it offers.
        std::set<std::string>& done = tried[State()];
        if (!done.contains("back")) {
            done.insert("back");
            Note("back");
            game.PressBack();
            game.Run(1);
            continue;
        }
        QQuickItem* next = nullptr;
        std::vector<QQuickItem*> controls = Controls();
        // Shuffled with the player's own generator, so the order varies between visits but belongs
        // to the seed.
        std::shuffle(controls.begin(), controls.end(), random);
        for (QQuickItem* control : controls)
            if (!done.contains(DescriptionOf(*control))) {
                next = control;
                break;
            }
        if (!next) {
            // Everything was tried here. It may be waiting for an answer, or, as a phone's own
            // warnings do, for the player to come back to the game: each is given one chance.
            if (done.contains("away"))
                return Fail(
                    fmt::format("no way out of \"{}\": the back key, each of {} things to "
                                "tap, a wait and a trip away leave it as it is",
                                here, controls.size()));
            if (done.contains("wait")) {
                // Replacing the set also forgets the back key and the controls, so they get
                // another try after the trip.
                done = {"wait", "away"};
                Note("goes away for a minute and comes back");
                game.StayAway(TimeSpan::FromMinutes(1));
            } else {
                // A connection that fails for good would keep any player out: it is mended here.
                done = {"wait"};
                Note("waits for the screen to change, and the connection is sound again");
                game.transport.ClearRules();
                game.transport.ReleaseHeld();
            }
            // The state is taken afresh, because coming back to the game may already have changed
            // the screen.
            WaitForChange(State());
            continue;
        }
        done.insert(DescriptionOf(*next));
        Note("tap " + DescriptionOf(*next));
        game.Tap(SpotOf(*next));
        game.Run(1);
    }
    Fail(fmt::format("the map is not reached within {} tries, by way of {}", MostTriesForTheWayOut,
                     Text::Join(path, " > ")));
}

// Leaves early when anything in the state changes, and after 90 s at the latest. The extra second
// lets the new screen come to rest before it is looked at.
void RandomPlayer::WaitForChange(const std::string& from) {
    constexpr double MostSeconds = 90;
    const double frame = std::exchange(game.frameSeconds, 0.1);
    (void)game.RunUntil([&] { return State() != from; }, MostSeconds);
    game.frameSeconds = frame;
    game.Run(1);
}

// Builds a name such as "Main View/Normal + PopupLoginBonus2 + SimulatedSheet". Anything that lies
// over the map adds to it, so the player counts as home only with nothing open.
std::string RandomPlayer::Screen() {
    GameController& hub = game.Hub();
    // Comes first, since a covered map hides whatever screen is active beneath it.
    if (game.IsMapCovered()) return "loading";
    std::string name(game.Get<NavigationGraph>().ActiveNode());
    if (const MainView* view = hub.GetMainView(); view && name == "Main View")
        name += "/" + NamesOf(MainViewMode{}).NameOf(static_cast<int>(view->GetMainViewMode()));
    for (const Handle<VuskPopup>& popup : game.Get<PopupHelper>().AllShownPopups())
        if (popup) name += " + " + NameOfPopup(*popup);
    // The phone's own sheets lie over everything, each a child of the top layer.
    for (const QQuickItem* item : game.GetStage().GetLayer(Layer::System).childItems())
        if (qobject_cast<const SimulatedSheet*>(item) && item->isVisible())
            name += " + SimulatedSheet";
    return name;
}

// Two pages with the same screen name differ here by their controls. Sorting keeps a mere change
// in drawing order from looking like a new state.
std::string RandomPlayer::State() {
    std::vector<std::string> offers;
    for (const QQuickItem* control : Controls()) offers.push_back(DescriptionOf(*control));
    std::ranges::sort(offers);
    return Screen() + ": " + Text::Join(offers, ", ");
}

// Also refreshes the stored screen, which Check records.
bool RandomPlayer::IsAtHome() {
    screen = Screen();
    return screen == HomeScreen;
}

// Takes only items that accept a mouse button and that a tap can reach now, in the order of the
// drawn items.
std::vector<QQuickItem*> RandomPlayer::Controls() {
    std::vector<QQuickItem*> controls;
    for (QQuickItem* item : game.DrawnItems())
        if (item->acceptedMouseButtons() != Qt::NoButton && game.CanTap(*item))
            controls.push_back(item);
    return controls;
}

// Picks a random point in the inner part of what is visible, so that taps do not all hit the
// centre. For an item 200 wide that starts at 100, x lies between 120 and 280.
QPointF RandomPlayer::SpotOf(const QQuickItem& item) {
    const Stage& stage = game.GetStage();
    const QRectF shown =
        item.mapRectToScene(item.boundingRect()).intersected(QRectF({}, stage.Window().size()));
    if (!shown.isEmpty()) {
        const QPointF spot(shown.left() + Between(0.1, 0.9) * shown.width(),
                           shown.top() + Between(0.1, 0.9) * shown.height());
        // Another item may cover the chosen point. It counts only when the tap would reach the
        // item itself or something inside it; otherwise the centre is used.
        const QQuickItem* reached = stage.TapTargetAt(spot);
        if (reached && (reached == &item || item.isAncestorOf(reached)))
            return WindowToCanvas(spot);
    }
    return CanvasCentreOf(item);
}

QPointF RandomPlayer::AnyPoint() {
    const QQuickItem& canvas = game.GetStage().Canvas();
    // Values in braces are evaluated from left to right, so x is drawn before y whatever the
    // compiler.
    return {Between(0, canvas.width()), Between(0, canvas.height())};
}

// To be called before the action it describes, so that trail and crash report already name it when
// something goes wrong.
void RandomPlayer::Note(std::string action) {
    // The earlier digest is multiplied before the new hash is mixed in, so the same notes in
    // another order give another value. The action number is left out of it.
    digest = std::hash<std::string>{}(action) ^ (digest * 1099511628211U);
    trail.push_back(fmt::format("{}: {}", tally.actions, std::move(action)));
    // Drops the oldest note, so that reports show the last 25.
    if (trail.size() > TrailLength) trail.erase(trail.begin());
    // Only the player made last writes the shared report.
    if (current == this)
        crashReport = fmt::format("Random player, seed {}, at action {}. The last actions:\n  {}",
                                  seed, tally.actions, Text::Join(trail, "\n  "));
}

// Records the failure without leaving the caller, so each caller has to return by itself. Setting
// hasFailed ends the loop in Play.
void RandomPlayer::Fail(const std::string& what) {
    hasFailed = true;
    game.Screenshot(fmt::format("random-player-{}-{}", seed, tally.actions));
    ADD_FAILURE() << "Random player, seed " << seed << ", action " << tally.actions << ": " << what
                  << ".\nThe screen: " << Screen()
                  << "\nIt shows: " << Text::Join(game.VisibleTexts(), " | ")
                  << "\nThe last actions:\n  " << Text::Join(trail, "\n  ")
                  << (howToRepeat.empty() ? "" : "\nTo play it again: " + howToRepeat);
}

// Gives 0 to bound - 1. For a bound of 1 or less it answers 0 without drawing, so the generator
// does not move on.
int RandomPlayer::Below(int bound) {
    if (bound <= 1) return 0;
    return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

double RandomPlayer::Between(double low, double high) {
    constexpr double Scale = 0x1p-53;
    // The shift leaves 53 bits, as many as a double holds exactly, and the scale brings them into
    // the range from 0 up to but not including 1.
    return low + (high - low) * static_cast<double>(random() >> 11U) * Scale;
}

// Uses one draw whatever the share. A share of 0 is never met and a share of 1 always, since the
// drawn value stays below 1.
bool RandomPlayer::Chance(double share) {
    return Between(0, 1) < share;
}

}  // namespace vusk::test
