#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "devtools/cheats/CheatView.h"
#include "devtools/popups/DebugPopup.h"
#include "foundation/config/GameConfig.h"
#include "map/grid/GridController.h"
#include "platform/base/Settings.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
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
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VUSKScrollRect.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskDropdown.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game started for development, with a fire station and one engine, and the cheat view open.
class CheatViewTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    CheatViewTest() {
        settings.Set(std::string(Settings::DeveloperToolsKey), "true");
        server->options.isDev = true;
        server->Restart();
        Begin();
        station = &AddBuilding(BuildingType::Firestation);
        engine = &AddUnit(*station);
        Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        WaitForMap();
        Run(1);
    }
    ~CheatViewTest() override { Kill(); }

    void Open() {
        Tap(FindItem("cheats"));
        Run(1);
        ASSERT_TRUE(View().isVisible());
    }

    CheatView& View() { return *FindBelow<CheatView>(GetStage().Canvas()); }

    /// The control of the cheat with that label, wherever it is in the list.
    QQuickItem& Control(std::string_view label) {
        for (QQuickItem* control : View().AllCheatButtons())
            if (control->objectName() ==
                QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())))
                return *control;
        ADD_FAILURE() << "No cheat " << label;
        return View();
    }

    /// Scrolls the control into the middle of the list.
    void ShowControl(QQuickItem& control) {
        auto* list = FindAbove<VUSKScrollRect>(control);
        QQuickItem& content = list->Content();
        const double y = content.mapFromItem(&control, QPointF()).y();
        const double range = content.height() - list->height();
        if (range > 0)
            list->SetVerticalNormalizedPosition(
                1 - std::clamp((y - list->height() / 2) / range, 0.0, 1.0));
        Step(2);
    }

    /// Taps the cheat's button as a developer would.
    void Press(std::string_view label) {
        QQuickItem& control = Control(label);
        ShowControl(control);
        auto* withButton = dynamic_cast<VuskDropdownWithButton*>(&control);
        Tap(withButton ? &withButton->GetVuskButton() : &control);
        Run(1);
    }

    /// Chooses the option of the cheat's dropdown, and presses the cheat.
    void Choose(std::string_view label, std::string_view option) {
        auto& control = dynamic_cast<VuskDropdownWithButton&>(Control(label));
        control.GetVuskDropdown().SetValue(option);
        ASSERT_EQ(control.GetVuskDropdown().Value(), option);
        Press(label);
    }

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

    SceneBuilding* station = nullptr;
    SceneUnit* engine = nullptr;
};

TEST(CheatViewGateTest, WithoutDevelopmentTheWayIsClosed) {
    TestWorld game;
    game.Begin();
    game.WaitForMap();
    EXPECT_FALSE(game.FindItem("cheats"));
    game.Hub().GetMainView()->OpenCheatMenu();
    game.Run(1);
    auto* view = FindBelow<CheatView>(game.GetStage().Canvas());
    EXPECT_TRUE(!view || !view->isVisible());
    game.Kill();
}

TEST_F(CheatViewTest, OpensFromTheMapAndFiltersByCategory) {
    Open();
    Screenshot("cheats-all");
    EXPECT_TRUE(Sees("All"));
    EXPECT_TRUE(Sees("Ops Units Hotspots"));
    EXPECT_TRUE(Sees("Debug Displays"));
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
    const DateTime later = VuskDateTime::UtcNow().AddHours(2);
    Saved().buildings.front()->purchaseTimeFinishUtc = later;
    Saved().units.front()->purchaseTimeFinishUtc = later;
    Open();
    Press("Skip wait times");
    EXPECT_TRUE(Get<GameConfig>().disableBuildDuration);
    const DateTime finish = Saved().buildings.front()->purchaseTimeFinishUtc;
    EXPECT_LE(finish, VuskDateTime::UtcNow());
    EXPECT_EQ(finish.Ticks() % TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(Saved().units.front()->purchaseTimeFinishUtc, finish);
    EXPECT_EQ(Control("Skip wait times").property("color").value<QColor>(), QColor(0, 255, 0));

    Saved().units.front()->purchaseTimeFinishUtc = later;
    Press("Skip wait times");
    EXPECT_FALSE(Get<GameConfig>().disableBuildDuration);
    EXPECT_EQ(Saved().units.front()->purchaseTimeFinishUtc, later);
    EXPECT_EQ(Control("Skip wait times").property("color").value<QColor>(), QColor(255, 255, 255));
}

TEST_F(CheatViewTest, TheCurrencyCheatsChangeNoBalance) {
    const std::int64_t coins = Balance(CurrencyType::Coins);
    const std::int64_t tickets = Balance(CurrencyType::T1);
    Open();
    TapText("Currency");
    Run(1);
    Press("Add 10000 coins");
    Press("Add 100 tickets");
    Press("Set coins to 0");
    Run(20);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    EXPECT_EQ(Balance(CurrencyType::T1), tickets);
    EXPECT_EQ(LogCapture::Count("Cheater"), 3);
    EXPECT_THAT(LogCapture::Errors(), Contains("Cheater!"));
}

TEST_F(CheatViewTest, SwitchesFlipWhatTheyName) {
    Open();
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
    };
    for (const auto& toggle : switches) {
        SCOPED_TRACE(toggle.label);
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
    EXPECT_NEAR((Time::DeviceUtc() - Saved().timeLastRateApp).TotalHours(), 7, 0.01);
    TapText("Currency");
    Run(1);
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
    for (const auto& layer : Get<GameConfig>().avatarsConfig.avatarLayerConfigs)
        for (const AvatarPiece& piece : layer.parts)
            EXPECT_EQ(Saved().inventory.HasDurableItem(piece.id),
                      !piece.isGameStartPiece && layer.layer != AvatarLayerType::Body)
                << piece.id;
    TapText("Mastery");
    Run(1);
    Press("Unlock mastery cosmetics");
    for (const std::string& id : Get<GameConfig>().FindAllMasteryRewardCosmetics())
        EXPECT_TRUE(Saved().inventory.HasDurableItem(id)) << id;
}

TEST_F(CheatViewTest, AchievementCountersRise) {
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
    EXPECT_EQ(logins(), before + 6);
    EXPECT_TRUE(LogCapture::Contains(
        fmt::format("Increased achievement XConsecutiveLogins by 5. New value: {}", before + 6)));

    TypeInto("Increase achievement", "x");  // "5x"
    EXPECT_EQ(View().AchievementValueToAdd(), 0);
}

TEST_F(CheatViewTest, OperationsAreSpawnedByTheirRowAndDestroyed) {
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    const auto& rows = Get<GameConfig>().operations.dataArray;
    ASSERT_EQ(View().AllSpawnOps().size(), rows.size());

    auto& spawn = dynamic_cast<VuskInputFieldDropdownWithButton&>(Control("Spawn operation"));
    // The one engine can do it.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const OperationsData& data) { return data.id == "1001"; });
    ASSERT_NE(row, rows.end());
    const std::string wanted = View().AllSpawnOps().at(row - rows.begin());
    EXPECT_THAT(wanted, testing::StartsWith("1001 "));
    TypeInto("Spawn operation", "1001");
    for (const std::string& option : [&] {
             std::vector<std::string> shown;
             for (const QString& text : spawn.GetVuskDropdown().property("options").toStringList())
                 shown.push_back(text.toStdString());
             return shown;
         }())
        EXPECT_THAT(option, HasSubstr("1001"));
    Choose("Spawn operation", wanted);
    EXPECT_EQ(Get<OperationsController>().debugSpawnIndex, row - rows.begin());
    EXPECT_TRUE(LogCapture::Contains("Spawn Op " + wanted));
    Run(5);
    bool spawned = false;
    for (const SceneOperation* op : Get<SceneObjects>().AllSceneOperations())
        spawned = spawned || op->playerOperation->dataId == row->id;
    EXPECT_TRUE(spawned);

    AddOperation(At(100, 100));
    Run(1);
    Press("Destroy all operations");
    Run(1);
    EXPECT_TRUE(Get<SceneObjects>().AllSceneOperations().empty());
}

TEST_F(CheatViewTest, AWorkingUnitWithoutOperationGoesIdle) {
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
    const std::size_t before = Saved().unplacedPurchases.size();
    Press("Spawn 16 depots");
    // The fire station that exists counts.
    EXPECT_EQ(Saved().unplacedPurchases.size(), before + 15);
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
    Saved().buildings.insert(Saved().buildings.begin(), centre);
    Open();
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Fill depots with units");
    Run(1);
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
    EXPECT_EQ(Saved().buildingUpgradesIndividual.ValueOr(fireStation.guid)->level, 7);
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
    Press("Building debug labels");
    EXPECT_TRUE(station->Label()->IsDebugEnabled());
    Press("Unit debug labels");
    EXPECT_TRUE(engine->Label()->IsDebugEnabled());
    Press("Log weather tags");
    EXPECT_TRUE(LogCapture::Contains("Weather Tags Area 0: "));
    TapText("Ops Units Hotspots");
    Run(1);
    Press("Ice-cream truck sooner");
    EXPECT_THAT(LogCapture::Warnings(),
                Contains("Don't use DebugDecreaseSpawnCounter in Live builds."));
}

TEST_F(CheatViewTest, TheReminderComesInAMinute) {
    Open();
    Press("Test reminder in a minute");
    EXPECT_TRUE(Get<MasteryController>().debugNotificationSystem);
}

TEST_F(CheatViewTest, TheChallengesEndInAMinute) {
    Open();
    TapText("Mastery");
    Run(1);
    Press("Challenges end in a minute");
    Run(5);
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
    field->SetText("");
    Tap(field);
    Type("Ada Lovelace");
    TapText("OK");
    Run(5);
    EXPECT_FALSE(View().TextInputPopup().isVisible());
    EXPECT_EQ(Saved().playerName, "Ada Lovelace");
}

TEST_F(CheatViewTest, AFakeLeagueEndIsAskedFor) {
    Open();
    Press("Fake league end");
    DebugPopupLeagueTest& popup = View().LeagueTestPopup();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.PlayersInLeague(), 10);
    EXPECT_EQ(popup.PlayerRank(), 6);
    Screenshot("cheats-popup-league");
    auto fields = FindAllBelow<InputField>(popup);
    ASSERT_EQ(fields.size(), 2u);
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
    EXPECT_FALSE(Sees("Player 3"));
    Screenshot("cheats-fake-league-end");
}

TEST_F(CheatViewTest, TheNextLoginDayShowsTheCalendar) {
    Open();
    ASSERT_EQ(FindInScene<PopupLoginBonus2>(), nullptr);
    Press("Login bonus: next day");
    EXPECT_TRUE(RunUntil([] { return FindInScene<PopupLoginBonus2>() != nullptr; }, 5));
}

TEST_F(CheatViewTest, TheBackendCheatsAnswer) {
    Open();
    Press("Forged reward request");
    Run(5);
    EXPECT_TRUE(LogCapture::Contains("VerifyRewardFunction executed"));
    Press("Install referrer");
    EXPECT_THAT(LogCapture::Errors(), Contains("Install referrer query failed."));
    Press("Log in as user2");
    EXPECT_EQ(Get<GameConfig>().editorLoginIdPostfix, "user2");
    EXPECT_TRUE(LogCapture::Contains("Relogin: user2"));
}

TEST_F(CheatViewTest, MasteryChallengesAreFinishedAndTheirPopupsShown) {
    Open();
    TapText("Mastery");
    Run(1);
    Press("Finish all challenges");
    auto& mastery = Get<MasteryController>();
    for (const ChallengeRef& challenge : mastery.DailyChallenges())
        EXPECT_TRUE(mastery.IsCompleted(*challenge));
    Press("Show mastery popups");
    auto* popup = FindBelow<PopupMasteryLevelUp>(GetStage().Canvas());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(CheatViewTest, TheAchievementRewardIsVerified) {
    Open();
    Press("Reward first achievement");
    Run(20);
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
    ASSERT_TRUE(Sees(Localization::Translate("Settings/DeleteTitle")));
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
    EXPECT_EQ(Hub().GetMainView()->GetMainViewMode(), MainViewMode::Normal);
}

TEST_F(CheatViewTest, OperationLabelsShowTheirDebugText) {
    SceneOperation& op = AddOperation(At(100, 100));
    Run(1);
    Open();
    TapText("Debug Displays");
    Run(1);
    Press("Operation debug labels");
    EXPECT_TRUE(op.Label()->IsDebugEnabled());
}

}  // namespace
}  // namespace vusk::test
