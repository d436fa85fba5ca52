/*
 * Developer cheats are pressed in a running game, and their effect is read from the save, the
 * controllers, the log or the screen. A shared base switches development on and leads from a
 * cheat's label to a tap: find the control, scroll it into view, tap it and let a second pass.
 * Most tests start with one fire station and one engine; another fixture leaves the start to the
 * new player's guide. Within a test the steps build on each other, so a cheat pressed earlier
 * still counts later.
 */
#include <gmock/gmock.h>

#include "backend/account/IPlayerManager.h"
#include "backend/shop/promotions/PromotionPopups.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "devtools/cheats/CheatView.h"
#include "devtools/popups/DebugPopup.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "map/grid/GridController.h"
#include "map/poi/PlayerPOI.h"
#include "map/poi/ScenePOI.h"
#include "map/view/VuskOnlineMap.h"
#include "map/view/VuskOnlineMapsInertia.h"
#include "map/weather/WeatherManager.h"
#include "platform/base/Settings.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/TermCatalog.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementTask.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/PopupLoginBonus2.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryPopups.h"
#include "screens/main/MainView.h"
#include "services/rating/RateAppControllerSimple.h"
#include "state/SaveGame.h"
#include "state/records/PlayerOperation.h"
#include "tests/play/NewPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VUSKScrollRect.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskDropdown.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "ui/labels/RoamerLabel.h"
#include "world/buildings/SceneBuilding.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/roamers/IceCreamTruckController.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game started for development, whose cheats are pressed as a developer presses them.
class CheatPanel : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    // Development has to be on at both ends, in the game's settings and in the server, which is
    // restarted after its option has changed. The game is not begun here, so that a derived
    // fixture or test can choose how it starts.
    CheatPanel() {
        settings.Set(std::string(Settings::DeveloperToolsKey), "true");
        server->options.isDev = true;
        server->Restart();
    }
    // Ends the game while the base classes, which hold the world, are still alive.
    ~CheatPanel() override { Kill(); }

    // A failed assertion leaves this helper but not the test that called it.
    void Open() {
        Tap(FindItem("cheats"));
        Run(1);
        ASSERT_TRUE(View().isVisible());
    }

    // The panel is in the canvas even while hidden: tests use it before opening it and after
    // closing it. The pointer is dereferenced unchecked, so a canvas without the panel is not
    // allowed.
    CheatView& View() { return *FindBelow<CheatView>(GetStage().Canvas()); }

    /// The control of the cheat with that label, wherever it is in the list.
    QQuickItem& Control(std::string_view label) {
        // Cheats are told apart by object name, which must equal the label exactly. The label is a
        // view without a terminating zero, so its length is passed along.
        for (QQuickItem* control : View().AllCheatButtons())
            if (control->objectName() ==
                QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())))
                return *control;
        // The failure is recorded first, and the view is then returned because a reference needs
        // some item.
        ADD_FAILURE() << "No cheat " << label;
        return View();
    }

    /// Scrolls the control into the middle of the list.
    void ShowControl(QQuickItem& control) {
        // The list is looked up from the control, so the control must lie inside a scroll list.
        auto* list = FindAbove<VUSKScrollRect>(control);
        QQuickItem& content = list->Content();
        const double y = content.mapFromItem(&control, QPointF()).y();
        // The range is the part of the content that does not fit. With content 2000 high, a list
        // 800 high and a control at 1000, the range is 1200 and (1000 - 400) / 1200 gives 0.5.
        // Position 1 is the top, hence the subtraction, and a control near either end is clamped
        // to it.
        const double range = content.height() - list->height();
        // A list that fits whole has nothing to scroll, and a range of 0 would be a division by
        // zero.
        if (range > 0)
            list->SetVerticalNormalizedPosition(
                1 - std::clamp((y - list->height() / 2) / range, 0.0, 1.0));
        // Two frames pass so that the list is in its new place before the caller taps.
        Step(2);
    }

    /// Taps the cheat's button as a developer would.
    void Press(std::string_view label) {
        QQuickItem& control = Control(label);
        ShowControl(control);
        // A cheat with a dropdown is tapped on its inner button. For a plain one the cast gives
        // null, and the control itself is tapped.
        auto* withButton = dynamic_cast<VuskDropdownWithButton*>(&control);
        Tap(withButton ? &withButton->GetVuskButton() : &control);
        Run(1);
    }

    /// Chooses the option of the cheat's dropdown, and presses the cheat.
    void Choose(std::string_view label, std::string_view option) {
        // The cast to a reference throws when the cheat has no dropdown, so this is for labels
        // that have one.
        auto& control = dynamic_cast<VuskDropdownWithButton&>(Control(label));
        control.GetVuskDropdown().SetValue(option);
        // Stops before the press if the dropdown did not take the option, as the cheat would then
        // run with a different one.
        ASSERT_EQ(control.GetVuskDropdown().Value(), option);
        Press(label);
    }

    // Typing adds to what the field already holds; nothing is cleared first.
    void TypeInto(std::string_view label, std::string_view text) {
        auto& control = dynamic_cast<VuskInputFieldDropdownWithButton&>(Control(label));
        ShowControl(control);
        Tap(&control.GetInputField());
        Type(text);
        Step(2);
    }

    std::int64_t Balance(CurrencyType currency) {
        return Saved().inventory.GetCurrencyAmount(currency);
    }
};

/// With a fire station and one engine.
class CheatViewTest : public CheatPanel {
protected:
    CheatViewTest() {
        Begin();
        station = &AddBuilding(BuildingType::Firestation);
        engine = &AddUnit(*station);
        // Tests below count operations, so none may appear by itself while they run.
        Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        WaitForMap();
        Run(1);
    }

    SceneBuilding* station = nullptr;
    SceneUnit* engine = nullptr;
};

// A bare world is used, without the developer settings. The button is missing, and asking for the
// menu in code must not open it either.
TEST(CheatViewGateTest, WithoutDevelopmentTheWayIsClosed) {
    TestWorld game;
    game.Begin();
    game.WaitForMap();
    EXPECT_FALSE(game.FindItem("cheats"));
    game.Hub().GetMainView()->OpenCheatMenu();
    game.Run(1);
    auto* view = FindBelow<CheatView>(game.GetStage().Canvas());
    // No panel at all and a hidden one are both fine.
    EXPECT_TRUE(!view || !view->isVisible());
    // No fixture ends this game, so the test does it.
    game.Kill();
}

TEST_F(CheatViewTest, OpensFromTheMapAndFiltersByCategory) {
    Open();
    Screenshot("cheats-all");
    EXPECT_TRUE(Sees("All"));
    EXPECT_TRUE(Sees("Ops Units Hotspots"));
    EXPECT_TRUE(Sees("Debug Displays"));
    // Choosing a category hides the cheats of the others, and All brings them back. That is why
    // later tests tap a category before pressing one of its cheats.
    TapText("Mastery");
    Run(1);
    EXPECT_TRUE(Sees("Finish all challenges"));
    EXPECT_FALSE(Sees("Skip wait times"));
    Screenshot("cheats-mastery");
    TapText("Ops Units Hotspots");
    Run(1);
    Screenshot("cheats-operations");
    TapText("All");
    Run(1);
    EXPECT_TRUE(Sees("Skip wait times"));
    PressBack();
    Run(1);
    EXPECT_FALSE(View().isVisible());
}

TEST_F(CheatViewTest, SkippingWaitTimesFinishesTimersAndATogglesBack) {
    // Both timers are two hours ahead, so a finish that is not in the future can only come from
    // the cheat.
    const DateTime later = VuskDateTime::UtcNow().AddHours(2);
    Saved().buildings.front()->purchaseTimeFinishUtc = later;
    Saved().units.front()->purchaseTimeFinishUtc = later;
    Open();
    Press("Skip wait times");
    EXPECT_TRUE(Get<GameConfig>().disableBuildDuration);
    const DateTime finish = Saved().buildings.front()->purchaseTimeFinishUtc;
    EXPECT_LE(finish, VuskDateTime::UtcNow());
    // The finish time is cut to whole seconds, and the building and the unit get the same one.
    EXPECT_EQ(finish.Ticks() % TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(Saved().units.front()->purchaseTimeFinishUtc, finish);
    // The button's colour shows the state: green while the cheat is on, white once it is off.
    EXPECT_EQ(Control("Skip wait times").property("color").value<QColor>(), QColor(0, 255, 0));

    // The unit's timer is set again before switching off, to show that the second press leaves
    // timers alone.
    Saved().units.front()->purchaseTimeFinishUtc = later;
    Press("Skip wait times");
    EXPECT_FALSE(Get<GameConfig>().disableBuildDuration);
    EXPECT_EQ(Saved().units.front()->purchaseTimeFinishUtc, later);
    EXPECT_EQ(Control("Skip wait times").property("color").value<QColor>(), QColor(255, 255, 255));
}

TEST_F(CheatViewTest, TheCurrencyCheatsChangeNoBalance) {
    const std::int64_t coins = Balance(CurrencyType::Coins);
    const std::int64_t tickets = Balance(CurrencyType::T1);
    const std::int64_t emeralds = Balance(CurrencyType::EMeralds);
    Open();
    TapText("Currency");
    Run(1);
    Press("Add 10000 coins");
    Press("Add 100 emeralds");
    Press("Add 100 tickets");
    Press("Set coins to 0");
    // Twenty seconds give an answer from the server time to arrive, so equal balances below mean a
    // refusal and not a delay.
    Run(20);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds);
    EXPECT_EQ(Balance(CurrencyType::T1), tickets);
    // The four presses leave one log line each.
    EXPECT_EQ(LogCapture::Count("Cheater"), 4);
    EXPECT_THAT(LogCapture::Errors(), Contains("Cheater!"));
}

TEST_F(CheatViewTest, SwitchesFlipWhatTheyName) {
    Open();
    // A row pairs a cheat's label with a function that reads the state it flips. The functions
    // look the state up on every call, so none of them holds a stale copy.
    const struct {
        const char* label;
        std::function<bool()> isOn;
    } switches[] = {
        {"Fast operation spawns", [this] { return Get<GameConfig>().IsFastOpSpawns(); }},
        {"Grid border", [this] { return Get<GridController>().IsGridEnabled(); }},
        {"Toggle VIP", [this] { return Hub().IsVIP(); }},
        {"Avatar debug texts", [this] { return Get<GameConfig>().isAvatarDebugTextsEnabled; }},
        {"High reference DPI", [] { return Fingers::ReferenceDpi() == 400; }},
        {"Rating debug displays",
         [this] { return Get<RateAppControllerSimple>().IsDebugGUIEnabled(); }},
        {"Map inertia on fixed step",
         [this] {
             // Without an online map or its inertia the function gives false both times, and the
             // flip check below fails.
             auto* map = dynamic_cast<VuskOnlineMap*>(&Get<IVuskMap>());
             return map && map->MapInertia() && map->MapInertia()->isFixedUpdate;
         }},
    };
    for (const auto& toggle : switches) {
        SCOPED_TRACE(toggle.label);
        // The starting state is read and not assumed, so a switch that is on by default is tested
        // the same way. The second press restores it for the rest of the loop.
        const bool before = toggle.isOn();
        Press(toggle.label);
        EXPECT_NE(toggle.isOn(), before);
        Press(toggle.label);
        EXPECT_EQ(toggle.isOn(), before);
    }
}

TEST_F(CheatViewTest, SaveGameCheatsSetTheirDates) {
    const int loginDay = Saved().nextLoginDayBase0;
    Open();
    Press("Legacy login bonus: next day");
    EXPECT_EQ(Saved().nextLoginDayBase0, loginDay + 1);
    Press("Last rating 7 hours ago");
    // The tolerance of 0.01 hours is 36 seconds, which covers the time that passes after the
    // press.
    EXPECT_NEAR((Time::DeviceUtc() - Saved().timeLastRateApp).TotalHours(), 7, 0.01);
    TapText("Currency");
    Run(1);
    // With the next bundle twenty hours away nothing is due. The assertion after a second of play
    // confirms it, so the flag can then only be raised by the cheat.
    Saved().hasUnclaimedDailyFreeBundle = false;
    Saved().dailyFreeBundleResetTimeUtc = VuskDateTime::UtcNow().AddHours(20);
    Run(1);
    ASSERT_FALSE(Saved().hasUnclaimedDailyFreeBundle);
    Press("Daily free bundle now");
    // The shop has seen it come due, and waits for the next day's.
    EXPECT_TRUE(Saved().hasUnclaimedDailyFreeBundle);
}

TEST_F(CheatViewTest, AvatarPiecesAndCosmeticsArriveInTheInventory) {
    Open();
    Press("Unlock avatars");
    // The check works in both directions: a piece must be in the inventory if it is neither a
    // starting piece nor part of the body layer, and must be missing otherwise.
    for (const auto& layer : Get<GameConfig>().avatarsConfig.avatarLayerConfigs)
        for (const AvatarPiece& piece : layer.parts)
            EXPECT_EQ(Saved().inventory.HasDurableItem(piece.id),
                      !piece.isGameStartPiece && layer.layer != AvatarLayerType::Body)
                << piece.id;
    TapText("Mastery");
    Run(1);
    Press("Unlock mastery cosmetics");
    // The expected cosmetics come from the configuration, so new rewards are covered without a
    // change here.
    for (const std::string& id : Get<GameConfig>().FindAllMasteryRewardCosmetics())
        EXPECT_TRUE(Saved().inventory.HasDurableItem(id)) << id;
}

TEST_F(CheatViewTest, AchievementCountersRise) {
    // Reads the counter afresh on each call, so it can be compared before and after a press.
    const auto logins = [this] {
        return Get<AchievementController>().GetStatValue(AchievementTask::XConsecutiveLogins);
    };
    Open();
    const int before = logins();
    Press("Count a consecutive login");
    EXPECT_EQ(logins(), before + 1);

    TypeInto("Increase achievement", "5");
    EXPECT_EQ(View().AchievementValueToAdd(), 5);
    Choose("Increase achievement", "XConsecutiveLogins");
    // From the value at the start, one login and then five more make six.
    EXPECT_EQ(logins(), before + 6);
    EXPECT_TRUE(LogCapture::Contains(
        fmt::format("Increased achievement XConsecutiveLogins by 5. New value: {}", before + 6)));

    // The x lands behind the 5 already in the field. Text that is not a number as a whole counts
    // as 0, and its leading digit is not used.
    TypeInto("Increase achievement", "x");  // "5x"
    EXPECT_EQ(View().AchievementValueToAdd(), 0);
}

TEST_F(CheatViewTest, OperationsAreSpawnedByTheirRowAndDestroyed) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    const auto& rows = Get<GameConfig>().operations.dataArray;
    // There is one option for each row and in the same order, so a row's position also finds its
    // option.
    ASSERT_EQ(View().AllSpawnOps().size(), rows.size());

    auto& spawn = dynamic_cast<VuskInputFieldDropdownWithButton&>(Control("Spawn operation"));
    // The one engine can do it.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const OperationsData& data) { return data.id == "1001"; });
    // The position of the row is used as an index below, so a missing row must stop the test.
    ASSERT_NE(row, rows.end());
    const std::string wanted = View().AllSpawnOps().at(row - rows.begin());
    EXPECT_THAT(wanted, testing::StartsWith("1001 "));
    // Typing narrows the dropdown, and the loop below checks that no option without the typed text
    // is left.
    TypeInto("Spawn operation", "1001");
    for (const std::string& option : [&] {
             std::vector<std::string> shown;
             for (const QString& text : spawn.GetVuskDropdown().property("options").toStringList())
                 shown.push_back(text.toStdString());
             return shown;
         }())
        EXPECT_THAT(option, HasSubstr("1001"));
    Choose("Spawn operation", wanted);
    // The index counts within the whole table and not within the narrowed list, where the row
    // would have a lower position.
    EXPECT_EQ(Get<OperationsController>().debugSpawnIndex, row - rows.begin());
    EXPECT_TRUE(LogCapture::Contains("Spawn Op " + wanted));
    Run(5);
    // The new operation is recognised by its row id among all those in the scene.
    bool spawned = false;
    for (const SceneOperation* op : Get<SceneObjects>().AllSceneOperations())
        spawned = spawned || op->playerOperation->dataId == row->id;
    EXPECT_TRUE(spawned);

    // A second operation, placed by hand, makes sure that destroying does not stop at the cheat's
    // own.
    AddOperation(At(100, 100));
    Run(1);
    Press("Destroy all operations");
    Run(1);
    EXPECT_TRUE(Get<SceneObjects>().AllSceneOperations().empty());
}

TEST_F(CheatViewTest, AWorkingUnitWithoutOperationGoesIdle) {
    // The save is put into a state that play should not reach: the unit works, but the id it is
    // assigned to belongs to no operation.
    Saved().units.front()->state = PlayerUnitState::Work;
    Saved().units.front()->assignedOperationGuid = "gone";
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Fix unit states");
    EXPECT_EQ(Saved().units.front()->state, PlayerUnitState::IdleAtBuilding);
}

TEST_F(CheatViewTest, DepotsComeAsPurchasesAtTheTopLevel) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    // Purchases are counted from before, since the save may hold some already.
    const std::size_t before = Saved().unplacedPurchases.size();
    Press("Spawn 16 depots");
    // The fire station that exists counts.
    EXPECT_EQ(Saved().unplacedPurchases.size(), before + 15);
    // Four kinds are raised to level 7, and this upgrade is stored by kind and not by building.
    for (const BuildingType type : {BuildingType::Firestation, BuildingType::Hospital,
                                    BuildingType::Policestation, BuildingType::Workshop})
        EXPECT_EQ(Saved().buildingUpgrades.ValueOr(type)->level, 7) << EnumName(type);
    EXPECT_EQ(View().isVisible(), true);
}

TEST_F(CheatViewTest, DepotsAreFilledWithEightUnits) {
    // A kind of building that has no units comes first, and gets none.
    auto centre = std::make_shared<PlayerBuilding>();
    centre->buildingType = BuildingType::OperationsCenter;
    centre->guid = "centre";
    // Put in front, so that the fire station moves to index 1. A cheat that stopped at the first
    // building without units would leave the station unfilled.
    Saved().buildings.insert(Saved().buildings.begin(), centre);
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Fill depots with units");
    Run(1);
    // Counts the units in the save that are assigned to the given building.
    const auto count = [this](const PlayerBuilding& building) {
        int units = 0;
        for (const auto& unit : Saved().units)
            if (unit->IsAssignedBuilding(&building)) ++units;
        return units;
    };
    const PlayerBuilding& fireStation = *Saved().buildings.at(1);
    EXPECT_EQ(count(fireStation), 8);
    EXPECT_EQ(count(*centre), 0);
    EXPECT_THAT(LogCapture::Warnings(), Contains("No unit rows for OperationsCenter"));
    // Filling raises this one building's own upgrade, which is kept by its guid, apart from the
    // upgrades by kind.
    EXPECT_EQ(Saved().buildingUpgradesIndividual.ValueOr(fireStation.guid)->level, 7);
    // One engine is there already, so seven more make eight.
    EXPECT_TRUE(LogCapture::Contains("Spawning 7 units of type"));
}

TEST_F(CheatViewTest, UnitsGoOnPatrol) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("All units on patrol");
    Run(3);
    EXPECT_TRUE(engine->IsPatrolling());
}

TEST_F(CheatViewTest, DebugLabelsAndLogsAppear) {
    Open();
    TapText("Debug Displays");
    Run(1);
    // Station and engine come from the fixture, and their labels are asked directly whether the
    // debug text is on.
    Press("Building debug labels");
    EXPECT_TRUE(station->Label()->IsDebugEnabled());
    Press("Unit debug labels");
    EXPECT_TRUE(engine->Label()->IsDebugEnabled());
    Press("Log weather tags");
    EXPECT_TRUE(LogCapture::Contains("Weather Tags Area 0: "));
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Ice-cream truck sooner");
    // The press is judged by the warning it logs, not by waiting for a truck.
    EXPECT_THAT(LogCapture::Warnings(),
                Contains("Don't use DebugDecreaseSpawnCounter in Live builds."));
}

TEST_F(CheatViewTest, TheReminderComesInAMinute) {
    Open();
    Press("Test reminder in a minute");
    // Only the switch is checked; the minute is not waited for.
    EXPECT_TRUE(Get<MasteryController>().debugNotificationSystem);
}

TEST_F(CheatViewTest, TheChallengesEndInAMinute) {
    Open();
    TapText("Mastery");
    Run(1);
    Press("Challenges end in a minute");
    Run(5);
    // The end is set a minute ahead and five seconds are run, which leaves about 55. The tolerance
    // of 10 takes in the time used by the press itself.
    for (const MasteryCategory category : {MasteryCategory::Daily, MasteryCategory::Weekly})
        EXPECT_NEAR((Get<MasteryController>().GetResetTimeUtc(category) - VuskDateTime::UtcNow())
                        .TotalSeconds(),
                    55, 10)
            << EnumName(category);
}

TEST_F(CheatViewTest, TheNameIsAskedForAndSet) {
    Open();
    Press("Set player name");
    ASSERT_TRUE(View().TextInputPopup().isVisible());
    Screenshot("cheats-popup-text");
    auto* field = FindBelow<InputField>(View().TextInputPopup());
    // The field may come filled in, and typing would add to that text.
    field->SetText("");
    Tap(field);
    Type("Ada Lovelace");
    TapText("OK");
    // The popup closes and the name is read from the save after five seconds, as it need not be
    // there at once.
    Run(5);
    EXPECT_FALSE(View().TextInputPopup().isVisible());
    EXPECT_EQ(Saved().playerName, "Ada Lovelace");
}

TEST_F(CheatViewTest, AFakeLeagueEndIsAskedFor) {
    Open();
    Press("Fake league end");
    DebugPopupLeagueTest& popup = View().LeagueTestPopup();
    ASSERT_TRUE(popup.isVisible());
    // These are the popup's own defaults, before anything is typed.
    EXPECT_EQ(popup.PlayersInLeague(), 10);
    EXPECT_EQ(popup.PlayerRank(), 6);
    Screenshot("cheats-popup-league");
    auto fields = FindAllBelow<InputField>(popup);
    ASSERT_EQ(fields.size(), 2u);
    // The first field is the number of players and the second the rank. Rank 8 among 3 is out of
    // range, so it is lowered to 3 with a warning.
    fields[0]->SetText("3");
    fields[1]->SetText("8");
    TapText("Show");
    Run(1);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_THAT(LogCapture::Warnings(),
                Contains(HasSubstr("Setting playerRank = playersInLeague")));
    EXPECT_TRUE(LogCapture::Contains("Fake league Coins_Weekly Bronze with 3 entries"));

    // The league-end popup shows the made-up table, with the player third.
    auto* end = FindInScene<PopupLeagueV2Reward>();
    ASSERT_NE(end, nullptr);
    Run(1);
    EXPECT_EQ(end->LeagueCategory(), HighscoreUpdateDuration::Weekly);
    EXPECT_TRUE(Sees("Player 1"));
    EXPECT_TRUE(Sees("Player 2"));
    // The player takes the third place under their own name, so the made-up names end at 2.
    EXPECT_FALSE(Sees("Player 3"));
    Screenshot("cheats-fake-league-end");
}

TEST_F(CheatViewTest, TheNextLoginDayShowsTheCalendar) {
    Open();
    // The calendar must not be up yet, or finding it after the press would prove nothing.
    ASSERT_EQ(FindInScene<PopupLoginBonus2>(), nullptr);
    Press("Login bonus: next day");
    EXPECT_TRUE(RunUntil([] { return FindInScene<PopupLoginBonus2>() != nullptr; }, 5));
}

TEST_F(CheatViewTest, TheBackendCheatsAnswer) {
    Open();
    Press("Forged reward request");
    Run(5);
    // The log shows that the server function ran; whether it grants anything is not checked here.
    EXPECT_TRUE(LogCapture::Contains("VerifyRewardFunction executed"));
    Press("Install referrer");
    // The query cannot succeed in this setting, so its error is the answer to expect.
    EXPECT_THAT(LogCapture::Errors(), Contains("Install referrer query failed."));
    Press("Log in as user2");
    // The new login is known by its postfix in the configuration and by the log line that names
    // it.
    EXPECT_EQ(Get<GameConfig>().editorLoginIdPostfix, "user2");
    EXPECT_TRUE(LogCapture::Contains("Relogin: user2"));
}

TEST_F(CheatViewTest, MasteryChallengesAreFinishedAndTheirPopupsShown) {
    Open();
    TapText("Mastery");
    Run(1);
    Press("Finish all challenges");
    auto& mastery = Get<MasteryController>();
    // The daily challenges stand for all of them here; the weekly ones are not looked at.
    for (const ChallengeRef& challenge : mastery.DailyChallenges())
        EXPECT_TRUE(mastery.IsCompleted(*challenge));
    Press("Show mastery popups");
    // The popups are asked for after the challenges are finished, in the same run of the game.
    auto* popup = FindBelow<PopupMasteryLevelUp>(GetStage().Canvas());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(CheatViewTest, TheAchievementRewardIsVerified) {
    Open();
    Press("Reward first achievement");
    Run(20);
    // An empty list means that the reward is no longer waiting. The log line shows that it went
    // through the server's check on the way.
    EXPECT_TRUE(Saved().pendingRewards.empty());
    EXPECT_TRUE(LogCapture::Contains("VerifyAchievementFunction"));
}

TEST_F(CheatViewTest, ConsentAndAccountDeletionAreAskedFor) {
    Open();
    Press("Ask for consent");
    EXPECT_TRUE(Sees("Your privacy"));
    TapText("Accept");
    Run(1);

    Press("Delete save and quit");
    EXPECT_FALSE(View().isVisible());
    // The title is looked up by its term, so a change of wording does not break the test.
    ASSERT_TRUE(Sees(Localization::Translate("Settings/DeleteTitle")));
    // Taken while the question is still open, to compare with the save after it has been
    // dismissed.
    const std::size_t buildings = Saved().buildings.size();
    PressBack();
    Run(1);
    EXPECT_EQ(Saved().buildings.size(), buildings);  // Cancelling does nothing.
}

TEST_F(CheatViewTest, FortyEightDepotsAreAskedFor) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    const std::size_t before = Saved().unplacedPurchases.size();
    Press("Spawn 48 depots");
    // The map's placement for developers places none, so they wait as purchases.
    EXPECT_EQ(Saved().unplacedPurchases.size(), before + 47);
    // The main view must not be left in a placement mode when nothing is placed.
    EXPECT_EQ(Hub().GetMainView()->GetMainViewMode(), MainViewMode::Normal);
}

TEST_F(CheatViewTest, OperationLabelsShowTheirDebugText) {
    // The operation is there before the press, so this tests a label that already exists.
    SceneOperation& op = AddOperation(At(100, 100));
    Run(1);
    Open();
    TapText("Debug Displays");
    Run(1);
    Press("Operation debug labels");
    EXPECT_TRUE(op.Label()->IsDebugEnabled());
}

/// Pressed while the guide of a new player runs.
class CheatSkipTutorialTest : public CheatPanel {};

TEST_F(CheatSkipTutorialTest, TheGuideRunsToItsEndWithoutItsSecondOperation) {
    NewPlayer player(*this, "cheats-skip");
    player.Start();
    Tutorial3Controller& tutorial = player.Tutorial();
    ASSERT_TRUE(tutorial.IsUnfinished());
    // Past the texts that take every tap, to a step that shows the map's buttons.
    for (int taps = 0; taps < 10 && FindItem("tutorialContinue"); ++taps) {
        Tap(FindItem("tutorialContinue"));
        Run(1);
    }
    // The card has to be showing here, or its absence under the open panel would prove nothing.
    ASSERT_TRUE(FindItem("tutorialCard"));
    Open();
    Screenshot("cheats-during-tutorial");
    EXPECT_FALSE(FindItem("tutorialCard"));
    Press("Skip tutorial");
    EXPECT_TRUE(RunUntil([&] { return tutorial.IsFinished(); }, 60));
    EXPECT_TRUE(Saved().isTutorial3Finished);
    // The index ends one past the last step, which is how a finished guide is stored.
    EXPECT_EQ(Saved().tutorial3StepIndex, std::ssize(tutorial.Steps()));
    // The first operation stays as the guide left it; the second is never called.
    Run(10);
    // An operation still in the save must be the guide's first one; an empty list passes as well.
    for (const auto& op : Saved().operations) EXPECT_EQ(op, Saved().tutorialOp) << op->ToString();
    PressBack();
    Run(2);
    EXPECT_FALSE(FindItem("tutorialCard"));
    Screenshot("cheats-tutorial-skipped");
}

TEST_F(CheatViewTest, TheSkinsDressTheIceCreamTruck) {
    Get<IceCreamTruckController>().Spawn();
    Run(1);
    // The function below takes the first roamer, so there must be exactly one for the name to be
    // certain.
    ASSERT_EQ(Get<SceneObjects>().AllSceneRoamers().size(), 1U);
    // The sprite is read from the truck's label each time, because the skin is changed while the
    // truck is on the map.
    const auto icon = [this] {
        const SceneRoamer& truck = *Get<SceneObjects>().AllSceneRoamers().front();
        return std::string(dynamic_cast<const RoamerLabel&>(*truck.Label()).Sprite());
    };
    ASSERT_EQ(icon(), "world/ice_cream_truck");
    Open();
    // With only two skins the season toggle goes back and forth as the Christmas one does.
    for (const char* label : {"Toggle Xmas skin", "Toggle seasons skin"}) {
        SCOPED_TRACE(label);
        Press(label);
        EXPECT_EQ(icon(), "world/ice_cream_truck_xmas");
        // The second press undoes the first, so the next label starts from the ordinary truck
        // again.
        Press(label);
        EXPECT_EQ(icon(), "world/ice_cream_truck");
    }
}

TEST_F(CheatViewTest, AchievementRewardsArriveVerified) {
    const auto& rows = Get<GameConfig>().achievementRewards.dataArray;
    const AchievementRewardsData* logins = nullptr;
    // The loop does not stop at a match, so the last row for this task is the one that counts.
    for (const AchievementRewardsData& row : rows)
        if (row.achievementtask == AchievementTask::XConsecutiveLogins) logins = &row;
    ASSERT_TRUE(logins);
    const std::pair<const char*, const AchievementRewardsData*> cases[] = {
        {"Reward first achievement", &rows.front()},
        {"Reward logins achievement", logins},
    };
    Open();
    for (const auto& [label, row] : cases) {
        SCOPED_TRACE(label);
        // The id is read as a currency on the next line, and the result is dereferenced, so
        // another kind of reward must stop the test first.
        ASSERT_EQ(row->rewardtype, RewardType::Currency);
        const CurrencyType currency = *ParseEnum<CurrencyType>(row->id);
        // Taken anew for each case, so the second one does not count the reward of the first.
        const std::int64_t before = Balance(currency);
        Press(label);
        // The balance must reach exactly the old amount plus the row's value, and has up to twenty
        // seconds because the reward is verified first.
        EXPECT_TRUE(RunUntil([&] { return Balance(currency) == before + row->value; }, 20))
            << Balance(currency) << " " << EnumName(currency);
    }
}

TEST_F(CheatViewTest, ARatingIsAskedForOnceThePlayerHasThreeDepots) {
    Open();
    Press("Ask for a rating");
    Run(1);
    // One depot is not enough: the request is refused, and the log names its trigger.
    EXPECT_FALSE(Sees("Enjoying Vusk?"));
    EXPECT_TRUE(LogCapture::Contains("Not valid for Rate App. Trigger: PatchNotesClosed"));

    // Together with the fixture's fire station these make the three depots that are needed.
    AddBuilding(BuildingType::Hospital, At(150, 0));
    AddBuilding(BuildingType::Policestation, At(-150, 0));
    Run(1);
    Press("Ask for a rating");
    Run(1);
    ASSERT_TRUE(Sees("Enjoying Vusk?"));
    Screenshot("cheats-rating");
    TapText("Close");
    Run(1);
    // Not again so soon, unless the last one is made to lie seven hours back.
    Press("Ask for a rating");
    Run(1);
    EXPECT_FALSE(Sees("Enjoying Vusk?"));
    Press("Last rating 7 hours ago");
    Press("Ask for a rating");
    Run(1);
    EXPECT_TRUE(Sees("Enjoying Vusk?"));
    // Of the four requests, the second and the fourth go through. The first had too few depots and
    // the third came too soon.
    EXPECT_EQ(LogCapture::Count("Rate App requested. Trigger: PatchNotesClosed"), 2);
}

TEST_F(CheatViewTest, InfoScreensComeAtOnceWithoutTheDaysBetween) {
    // A row without an option stands for a plain button; one with an option goes through the
    // dropdown.
    const struct {
        const char* label;
        const char* option;
        std::function<bool()> isShown;
    } cases[] = {
        // The rotation begins with the first of the title data's list.
        {"Next info screen", nullptr, [] { return FindInScene<PopupCrosspromotionTALQ>(); }},
        {"Show info screen", "PopupPromotionVIPTicket",
         [] { return FindInScene<PopupPromotionVIP>(); }},
    };
    Open();
    for (const auto& [label, option, isShown] : cases) {
        SCOPED_TRACE(label);
        // Set back for each case, so that the rotation starts at its beginning, while the last
        // screen counts as shown just now.
        Saved().lastInfoScreenShownId = -1;
        Saved().lastInfoScreenShownDate = Time::DeviceLocal();
        if (option) Choose(label, option);
        else Press(label);
        Run(1);
        EXPECT_TRUE(isShown());
        // Showing a screen this way leaves the stored date at the present, within five seconds.
        EXPECT_NEAR((Time::DeviceLocal() - Saved().lastInfoScreenShownDate).TotalSeconds(), 0, 5);
        Screenshot(std::string("cheats-info-screen-") + (option ? option : "next"));
        // Back closes the info screen and leaves the panel open for the next case.
        PressBack();
        Run(2);
        EXPECT_FALSE(isShown());
    }
}

TEST_F(CheatViewTest, TranslationsAreReadAnewFromTheirFiles) {
    Open();
    // Kept before the terms are replaced, since the same lookup would later return the old title.
    const std::string title = Localization::Translate("MainView/Cheats");
    ASSERT_TRUE(Sees(title));
    // A catalog with one outdated term takes the place of the current ones, so the label on the
    // screen changes at once. The cheat then has something to put right.
    auto stale = std::make_shared<TermCatalog>(Localization::Languages());
    ASSERT_TRUE(stale->AddCategory("MainView", "Term,en,de\nCheats,Old title,Alter Titel\n"));
    Localization::UseTerms(stale);
    Step(2);
    ASSERT_TRUE(Sees("Old title"));
    Press("Apply translation updates");
    EXPECT_TRUE(Sees(title));
    EXPECT_FALSE(Sees("Old title"));
}

TEST_F(CheatViewTest, UnlinkingLeavesTheDeviceToANewAccount) {
    // The account is noted first, and the assertion ties it to the id that is compared after
    // unlinking.
    const std::string account = Get<IPlayerManager>().PlayerMasterId();
    ASSERT_EQ(PlayerId(), account);
    Open();
    Press("Unlink account");
    Run(2);
    EXPECT_NE(PlayerId(), account);
    EXPECT_FALSE(LogCapture::Contains("Failed to unlink player"));
}

TEST_F(CheatViewTest, TheMainInterfaceAndWeatherCheatsHaveNothingBehindThem) {
    std::vector<WeatherTag> weather;
    // The weather may be unknown at first, and its first tag is read below, so the test waits for
    // it.
    ASSERT_TRUE(RunUntil([&] {
        weather = Get<WeatherManager>().GetWeatherTagsForOperations(0);
        return !weather.empty();
    }));
    Open();
    Press("Toggle main UI");
    TapText("Debug Displays");
    Run(1);
    // The choice differs from the present weather. Otherwise an unchanged result could also come
    // from a cheat that works.
    Choose("Set weather", weather.front() == WeatherTag::Snow ? "Sun" : "Snow");
    EXPECT_EQ(Get<WeatherManager>().GetWeatherTagsForOperations(0), weather);
    PressBack();
    Run(1);
    // The map screen's buttons are all there.
    for (const char* button : {"Home", "Manage", "Challenges", "League", "Shop"})
        EXPECT_TRUE(Sees(button)) << button;
    EXPECT_TRUE(FindItem("cheats"));
}

TEST_F(CheatViewTest, EachSpawnCheatSpawnsItsKindOfOperationAndShowsIt) {
    // Enough units for an operation of any weather and any place.
    double east = 0;
    // Every unit row of these kinds gets a depot of its own, each 60 further east than the last:
    // 60, 120, 180 and so on.
    for (const BuildingType type : {BuildingType::Firestation, BuildingType::Hospital,
                                    BuildingType::Policestation, BuildingType::Workshop})
        for (const UnitsData& row : Get<GameConfig>().units)
            if (row.buildingtype == type)
                AddUnit(AddBuilding(type, At(east += 60, -200)), row.unitname);
    std::vector<WeatherTag> weather;
    // The last two cases need known weather and places on the map, so both are waited for before a
    // cheat is pressed.
    ASSERT_TRUE(RunUntil([&] {
        weather = Get<WeatherManager>().GetWeatherTagsForOperations(0);
        return !weather.empty() && !Get<SceneObjects>().AllScenePOIs().empty();
    }));
    // The first option and the first row belong together, because the options follow the order of
    // the table.
    const std::string wanted = View().AllSpawnOps().front();
    const std::string& firstRow = Get<GameConfig>().operations.dataArray.front().id;
    // Coordinates and street name must both match the same place, so an operation that merely
    // carries a place's name does not pass.
    const auto isAtAPlace = [this](const PlayerOperation& op) {
        for (const ScenePOI* poi : Get<SceneObjects>().AllScenePOIs())
            if (poi->playerPOI->coords == op.coords && op.streetName == poi->playerPOI->name)
                return true;
        return false;
    };
    const struct {
        const char* label;
        bool isChosen;
        std::function<bool(const PlayerOperation&)> isItsKind;
    } cases[] = {
        {"Spawn priority operation", true,
         [&](const PlayerOperation& op) { return op.dataId == firstRow && op.isPrio; }},
        {"Spawn with bonus tickets", true,
         [&](const PlayerOperation& op) {
             // Priority is ruled out here, so that the two chosen kinds cannot be mistaken for
             // each other.
             return op.dataId == firstRow && !op.isPrio && !op.bonusTicketsReward.empty();
         }},
        {"Spawn operation at a place", false, isAtAPlace},
        {"Spawn weather operation", false,
         [&](const PlayerOperation& op) {
             // An operation without tags would suit any weather and prove nothing, so it is not
             // accepted.
             return !op.GetData()->weathertags.empty() &&
                    OperationsController::FitsWeatherTags(weather, *op.GetData());
         }},
    };
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    for (const auto& [label, isChosen, isItsKind] : cases) {
        SCOPED_TRACE(label);
        // The map is emptied before each case, so the first operation in the save is the one this
        // cheat made.
        Press("Destroy all operations");
        Run(1);
        ASSERT_TRUE(Saved().operations.empty());
        // The camera is sent far away, so that ending within 150 metres of the operation shows
        // that the cheat moved it.
        Get<IVuskMap>().Focus(At(3000, 3000), false, false, 16);
        if (isChosen) Choose(label, wanted);
        else Press(label);
        ASSERT_TRUE(RunUntil([this] { return !Saved().operations.empty(); }, 10));
        // Leaves the camera time to arrive, and would also let a surplus operation show up in the
        // count below.
        Run(3);
        ASSERT_EQ(Saved().operations.size(), 1U);
        const PlayerOperation& op = *Saved().operations.front();
        EXPECT_TRUE(isItsKind(op)) << op.ToString();
        // The camera has come from afar to it, with room left above it.
        EXPECT_LT(Get<IVuskMap>().GetDistanceInMeters(Get<IVuskMap>().Coords(), op.coords), 150);
    }
}

TEST_F(CheatViewTest, ATutorialHotspotComesAndIsReadiedForCompletion) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Spawn tutorial hotspot");
    ASSERT_TRUE(RunUntil([this] { return !Get<SceneObjects>().AllSceneHotspots().empty(); }, 10));
    SceneHotspot& hotspot = *Get<SceneObjects>().AllSceneHotspots().front();
    EXPECT_EQ(hotspot.playerHotspot->data->title, "Music Festival");
    // The number needed is asked for and not written down, so the test follows the game's
    // settings.
    const int needed = Get<OperationsController>().MaxOpsPerHotspot();
    Press("Prepare hotspot completion");
    // One short of the goal: if five were needed, four would count as finished and the screen
    // would show 4/5.
    EXPECT_EQ(hotspot.playerHotspot->finishedOpsCount, needed - 1);
    PressBack();
    Run(1);
    // The panel is closed and the camera moved to the hotspot first, because its label has to be
    // on the screen to be tapped.
    Get<IVuskMap>().Focus(hotspot.Coords(), false, false, 16);
    Step(3);
    Tap(FindLabel(hotspot));
    Run(1);
    EXPECT_TRUE(Sees(fmt::format("{}/{}", needed - 1, needed)));
    Screenshot("cheats-hotspot-prepared");
}

TEST_F(CheatViewTest, TheIceCreamTruckCountdownIsRolledAnew) {
    // A value far above the range, so that landing within it shows that the countdown was rolled
    // again.
    Saved().spawnsToIceCreamTruck = 1000;
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Reroll ice-cream truck");
    const ITitleData& titleData = Get<ITitleData>();
    // The bounds are read from the title data, with 8 and 20 as defaults, and both ends are
    // allowed.
    EXPECT_GE(Saved().spawnsToIceCreamTruck, titleData.GetInt("IceCreamTruckOpSpawnsMin", 8));
    EXPECT_LE(Saved().spawnsToIceCreamTruck, titleData.GetInt("IceCreamTruckOpSpawnsMax", 20));
}

}  // namespace
}  // namespace vusk::test
