/*
 * Tests the widgets that show balances, prices and rewards, and the animation that flies reward
 * pieces to the balance counters. Most tests use one fixture, which starts the game and lays a
 * sheet with these widgets over it; they change the saved inventory or call a widget, let game
 * time pass and then read values, visible texts or pieces in flight. The flight tests with their
 * own TestWorld check the real counters of the map instead, on different screen sizes and under
 * other screens. The last test covers the loading hint after a pause.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <array>

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestWorld.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/animations/FlyingElements.h"
#include "ui/currency/BuildingOrUnitIcon.h"
#include "ui/currency/CostDisplay.h"
#include "ui/currency/LevelStars.h"
#include "ui/currency/MoneyDisplay.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/views/CanvasLoadingHint.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

/// The whole game, with a sheet of widgets laid over it.
class CurrencyDisplaysTest : public testing::Test {
protected:
    // The order matters: the game must be playing before its stage and QML engine are used, and
    // the sheet needs the popup layer as its parent. The two steps at the end let the new widgets
    // update before a test reads them.
    CurrencyDisplaysTest() {
        game.Play();
        game.Saved().isTutorial3Finished = true;
        Stage& stage = game.GetStage();
        QQmlComponent component(&stage.Qml());
        component.setData(R"(
            import QtQuick
            import QtQuick.Layouts
            import Vusk
            Rectangle {
                anchors.fill: parent
                color: Theme.backdrop
                ColumnLayout {
                    x: 40; y: 40; width: 1000; spacing: 60
                    RowLayout {
                        z: 1
                        MoneyDisplayTemplate {}
                        MoneyDisplayTemplate { currency: "EMeralds" }
                        Item { Layout.fillWidth: true }
                        AllTicketsDisplayTemplate {}
                    }
                    CostDisplayTemplate { currency: "Coins" }
                    MoneyRewardDisplayTemplate {}
                    LevelStarsTemplate {}
                    BuildingOrUnitIconTemplate {}
                }
            })",
                          QUrl("qrc:/test"));
        sheet = Stage::Create(component, stage.GetLayer(Layer::Popups));
        game.Step(2);
    }

    template <class T>
    T& The() {
        // Returns the first match below the sheet and dereferences it at once, so T must be one of
        // the sheet's widgets. Of the two MoneyDisplays the first is meant, the one that names no
        // currency; the tests rely on it showing Coins.
        return *FindBelow<T>(*sheet);
    }
    void SetBalance(CurrencyType currency, std::int64_t amount) {
        game.Saved().inventory.SetVirtualCurrency(currency, amount);
    }
    // Leaves inactive pieces out, so those that have landed no longer count, although they still
    // exist for the next flight.
    static std::size_t PiecesInFlight() { return FindAllInScene<FlyingCurrency>().size(); }

    /// Opens the tickets' fold-out: each name stands on the row of its own balance.
    void ExpectTicketNames(const std::string& language, const std::array<const char*, 4>& names) {
        Localization::SetCurrentLanguage(language);
        const std::array<CurrencyType, 4> tickets{T1, T2, T3, T4};
        // Gives the tiers the balances 11, 22, 33 and 44. As they all differ, each number found on
        // screen identifies one row.
        for (int tier = 1; tier <= 4; ++tier) SetBalance(tickets[tier - 1], 11 * tier);
        game.Step(2);
        game.Tap(sheet->findChild<QQuickItem*>("tickets"));
        game.Run(0.5);
        for (int tier = 1; tier <= 4; ++tier) {
            const char* name = names[tier - 1];
            const QQuickItem* text = game.FindText(name);
            const QQuickItem* balance = game.FindText(std::to_string(11 * tier));
            ASSERT_TRUE(text && balance) << name;
            // The same height within 10 units means the same row; the next check requires the name
            // to stand left of its number. A swapped pair of names would fail here, although all
            // the texts are visible.
            EXPECT_NEAR(CanvasCentreOf(*text).y(), CanvasCentreOf(*balance).y(), 10)
                << name << " stands beside its own balance";
            EXPECT_LT(CanvasCentreOf(*text).x(), CanvasCentreOf(*balance).x()) << name;
        }
        EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
        game.Screenshot("tickets-foldout-" + language);
    }

    TestGame game;
    QQuickItem* sheet = nullptr;
};

TEST_F(CurrencyDisplaysTest, ABalanceCountsFromAnythingButZero) {
    // Starting from zero, the new balance is written at once, with no time passing before the
    // check.
    SetBalance(Coins, 100);
    EXPECT_EQ(The<MoneyDisplay>().Value(), 100);
    SetBalance(Coins, 123'456'789);
    game.Run(0.4);
    // From 100 the display counts up instead: after 0.4 s it must be between 50 and 70 million,
    // about half of 123456789, and 0.5 s later it has reached the end.
    EXPECT_NEAR(The<MoneyDisplay>().Value(), 60'000'000, 10'000'000);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("123456789"));
}

TEST_F(CurrencyDisplaysTest, AGermanDeviceWritesBalancesPricesAndRewardsInPlainDigits) {
    // German number formatting would group thousands with a dot, as in 60.441. The second loop
    // below makes sure that no widget picks this up from the device.
    game.device.cultureName = "de-DE";
    SetBalance(Coins, 60'441);
    The<CostDisplay>().SetAmount(2200);
    The<MoneyRewardDisplay>().SetAllRewards({{Coins, 3600}});
    game.Step(2);
    for (const char* text : {"60441", "2200", "3600"}) EXPECT_TRUE(game.Sees(text)) << text;
    for (const char* text : {"60.441", "2.200", "3.600"}) EXPECT_FALSE(game.Sees(text)) << text;
}

TEST_F(CurrencyDisplaysTest, AnAmountWrittenAtOnceEndsTheRunningCount) {
    SetBalance(Coins, 1);
    // Starts a count down from 1 to 0. The later change from 0 to 500 is written at once, and a
    // count still running towards 0 could write over it; hence the second look after another
    // second.
    SetBalance(Coins, 0);
    game.Run(0.6);
    ASSERT_EQ(The<MoneyDisplay>().Value(), 0);
    SetBalance(Coins, 500);
    game.Run(1);
    EXPECT_EQ(The<MoneyDisplay>().Value(), 500);
}

TEST_F(CurrencyDisplaysTest, APriceChangesColourWithTheBalance) {
    SetBalance(Coins, 1500);
    // The price equals the balance, which still counts as affordable. At 1501, one coin too much,
    // the red part of the colour must rise by more than 0.5.
    The<CostDisplay>().SetAmount(1500);
    const Color affordable = The<CostDisplay>().GetColor();
    The<CostDisplay>().SetAmount(1501);
    EXPECT_GT(The<CostDisplay>().GetColor().r, affordable.r + 0.5F);
}

TEST_F(CurrencyDisplaysTest, TheRowShowsWhatARewardHoldsAndItsBonusEitherWay) {
    auto& row = The<MoneyRewardDisplay>();
    // Three rewards go in, but just two cost displays may be active: the negative amount of -7 is
    // not shown. The coin display carries the bonus as well, as 500+50 while it is separate and as
    // 550 once merged.
    row.SetAllRewards({{Coins, 500}, {EMeralds, -7}, {T2, 3}});
    row.SetEmergencyBonusCoins(50);
    EXPECT_TRUE(game.Sees("500+50"));
    EXPECT_EQ(std::ranges::count_if(FindAllBelow<CostDisplay>(row), &CostDisplay::IsActive), 2);

    row.SetIsEmergencyBonusMergedIntoCoins(true);
    EXPECT_TRUE(game.Sees("550"));

    // From here on the widgets are filled for the screenshot alone; no expectation depends on
    // these values.
    row.SetAvatarRewardCount(1);
    row.SetPlayerTitleRewardCount(1);
    row.SetBonusReward(CurrencyWithAmount{T4, 2});
    The<CostDisplay>().SetAmount(25'000);
    The<LevelStars>().SetCount(3);
    The<BuildingOrUnitIcon>().SetUnit("Rüstwagen");
    game.Tap(sheet->findChild<QQuickItem*>("tickets"));
    game.Run(0.5);
    game.Screenshot("currency-displays");
}

TEST_F(CurrencyDisplaysTest, TheTicketsFoldOutNamesEachBalanceAsTheShopSellsIt) {
    ExpectTicketNames("English",
                      {"Tier I tickets", "Tier II tickets", "Tier III tickets", "Tier IV tickets"});
}

TEST_F(CurrencyDisplaysTest, TheTicketsFoldOutNamesEachBalanceInGerman) {
    ExpectTicketNames("German", {"Tickets der Stufe I", "Tickets der Stufe II",
                                 "Tickets der Stufe III", "Tickets der Stufe IV"});
}

TEST_F(CurrencyDisplaysTest, ARewardFliesToItsCountersOneCurrencyAfterAnother) {
    bool isFinished = false;
    // Five pieces start at once and five more have joined by 0.8 s, so each currency gets five,
    // whether its amount is 2 or 100. The callback must still be silent at 1.4 s and have run by 2
    // s, when the last piece is down.
    game.Get<AnimationCanvas>().Currency({{EMeralds, 2}, {Coins, 100}}, {540, 1300}, false,
                                         [&] { isFinished = true; });
    EXPECT_EQ(PiecesInFlight(), 5U);
    game.Run(0.8);
    EXPECT_EQ(PiecesInFlight(), 10U);
    game.Screenshot("reward-in-flight");
    game.Run(0.6);
    EXPECT_FALSE(isFinished);
    game.Run(0.6);
    EXPECT_TRUE(isFinished);
    EXPECT_EQ(PiecesInFlight(), 0U);

    // Landed pieces are inactive but keep their last position, so the search has to include them.
    // The one found must lie within one unit of the coin counter's target.
    const Vector2d landed = FindInScene<FlyingCurrency>(Inactive::Include)->Position();
    EXPECT_LT((landed - CentreOf(The<MoneyDisplay>().Target())).Length(), 1);
    game.Get<AnimationCanvas>().AnimateReward({{T3, 1}}, {540, 1300});
    game.Step(2);
    // The third reward needs pieces too, yet the total including inactive ones stays at 10, so it
    // took them from the earlier flight.
    EXPECT_EQ(FindAllInScene<FlyingCurrency>(Inactive::Include).size(), 10U)
        << "The pieces are used again.";
}

TEST_F(CurrencyDisplaysTest, ARefusalGivesItsReasonAndFades) {
    game.Get<AnimationCanvas>().TextInvalidSpawnPosition(
        AnimationCanvas::InvalidPositionReason::TooCloseToOtherBuilding);
    game.Run(1);
    EXPECT_TRUE(game.Sees("Another building is too close."));
    game.Screenshot("refusal-message");
    game.Run(2.5);
    EXPECT_FALSE(game.Sees("You cannot build here."));
}

TEST(RewardFlightTest, FliesToTheGameCountersOnSmallAndTallScreens) {
    for (const QSize size : {QSize(450, 800), QSize(1080, 2340)}) {
        TestWorld world;
        // Must be set before Begin, which starts the game with it; a new world in each pass keeps
        // the sizes apart.
        world.windowSize = size;
        world.Begin();
        world.AddUnit(world.AddBuilding(BuildingType::Firestation, TestWorld::At(-150, 120)));
        world.Saved().inventory.SetVirtualCurrency(Coins, 1250);
        world.Saved().inventory.SetVirtualCurrency(EMeralds, 12);
        world.WaitForMap();
        world.Get<AnimationCanvas>().Currency({{EMeralds, 2}, {Coins, 100}}, {540, 1100}, false,
                                              {});
        world.Run(0.8);
        EXPECT_EQ(FindAllInScene<FlyingCurrency>().size(), 10U) << size.width();
        world.Screenshot(fmt::format("reward-in-flight-{}", size.width()));
    }
}

// The league's page covers the map's counters and shows a score of coins where they stood.
TEST(RewardFlightTest, PiecesFlyOnlyToACounterThatThePlayerSees) {
    TestWorld world;
    world.Begin();
    world.AddUnit(world.AddBuilding(BuildingType::Firestation, TestWorld::At(-150, 120)));
    world.WaitForMap();
    // Over the league page no piece may fly, while over the shop the usual five do. The amount of
    // 100 must be readable in both cases, so the player learns of the reward even without a
    // flight.
    for (const auto& [screen, pieces] : {std::pair{"MainView/League", 0U}, {"MainView/Shop", 5U}}) {
        world.TapTerm(screen);
        world.Run(1);
        world.Get<AnimationCanvas>().Currency({{Coins, 100}}, {540, 1100}, false, {});
        world.Run(0.5);
        EXPECT_EQ(FindAllInScene<FlyingCurrency>().size(), pieces) << screen;
        EXPECT_TRUE(world.Sees("100")) << screen;
        world.Screenshot(fmt::format("reward-over-{}", pieces));
        // Together with the 0.5 s above, this outlasts a flight, so no piece of this pass is left
        // to be counted in the next one.
        world.Run(2);
        world.PressBack();
        world.Run(1);
    }
}

TEST_F(CurrencyDisplaysTest, ARowWithoutTheDisplayOfACurrencySaysSoOnceAndShowsTheRest) {
    QQmlComponent component(&game.GetStage().Qml());
    component.setData(R"(import Vusk
        MoneyRewardDisplay {
            debugLogMissingDisplayError: true
            CostDisplayTemplate { currency: "Coins" }
        })",
                      QUrl("qrc:/row"));
    auto* row = Stage::Create<MoneyRewardDisplay>(component, *sheet);
    ASSERT_TRUE(row);
    // The row has a display for Coins but none for T3. The second call repeats the gap with a new
    // coin amount: the error must still be logged once, and 54321 proves that the coins were
    // updated regardless.
    row->SetAllRewards({{Coins, 40}, {T3, 2}});
    row->SetAllRewards({{Coins, 54321}, {T3, 2}});
    EXPECT_EQ(LogCapture::Count("Failed to find currencyDisplay for"), 1);
    EXPECT_TRUE(game.Sees("54321"));
}

TEST(CanvasLoadingHintTest, CoversTheMapForAFewSecondsAfterALongPause) {
    TestGame game;
    game.Play();
    game.Run(3);
    // The hint is already inactive by now, so the search has to include inactive objects to find
    // it.
    const auto& hint = *FindInScene<CanvasLoadingHint>(Inactive::Include);
    EXPECT_FALSE(hint.IsActive());

    game.Get<ISessionController>().EvaluateNewSession(AppResumeReason::ResumeFromBackground, 30);
    game.Run(3.4);
    // Full opacity at 3.4 s means that fading has not begun; by 4.2 s the hint must be switched
    // off.
    EXPECT_EQ(hint.opacity(), 1);
    game.Screenshot("loading-hint");
    game.Run(0.8);
    EXPECT_FALSE(hint.IsActive());
}

}  // namespace
}  // namespace vusk::test
