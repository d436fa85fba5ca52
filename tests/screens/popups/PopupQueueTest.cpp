/*
 * Checks how the achievement banner shares the screen with popups, the operation panel and views
 * other than the map. The tests raise a statistic through AchievementController until a tier is
 * reached, let the game run, and then read what a player could see or tap: the banner item, the
 * shown popups, and the item that a tap would reach. The banner gives way to a popup and returns
 * once it is closed, but stays above the operation panel. Reads come after a run of the game,
 * since the screen follows a change only then.
 */
#include "map/weather/MainViewWeatherDisplay.h"
#include "platform/toolkit/Stage.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/MainAchievementDisplay.h"
#include "screens/main/MainView.h"
#include "screens/panels/operation/OperationCommands.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "screens/widgets/MainComboMeter.h"
#include "tests/screens/managers/ManagerFixture.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

using enum AchievementTask;

/// The achievement banner and the popups that come while it is up.
class PopupQueueTest : public ManagerFixture {
protected:
    /// The operation finishes for real, with the next tier of operations one short.
    Operation FinishOneShortOfATier(const std::function<void(const Operation&)>& whileWorking) {
        auto& achievements = game.Get<AchievementController>();
        const Achievement& ops = *achievements.Find(ResolveXOps);
        // The counter is read anew on every call, so a loop can call this again after earlier
        // tiers were passed. With a counter of 4 and a target of 10 it adds 5, which leaves 9, and
        // the one operation placed below reaches the target.
        const int counter = achievements.GetStatValue(ops);
        achievements.Increment(ResolveXOps, ops.GetTargetValue(counter) - 1 - counter);
        const Operation op = Place(OneEngineOp);
        OperationsController::Assign(*game.Hub().FindSceneOperation(op.get()), *engine);
        // Called between the assignment and the finish, so that a view opened here is already up
        // when the operation finishes.
        whileWorking(op);
        EXPECT_TRUE(game.RunUntil([&] { return op->state == PlayerOperationState::Finished; }));
        game.Run(1);
        return op;
    }

    // Null when no banner is in the scene, which the tests take as the sign that it is gone. Look
    // it up again after a run instead of keeping the pointer.
    QQuickItem* Banner() { return game.FindItem("collectAchievement"); }
    // Goes by type and visibility, not by place in the list: a reward that is listed but hidden
    // does not count.
    bool IsRewardInFront() {
        const auto& shown = game.Get<PopupHelper>().AllShownPopups();
        return std::ranges::any_of(shown, [](const Handle<VuskPopup>& popup) {
            return dynamic_cast<PopupCollectOpReward*>(popup.Get()) && popup->IsVisible();
        });
    }
    /// Whether taps across the banner's card, from its top to its bottom, reach the banner.
    bool IsBannerOnTop() {
        QQuickItem& display = game.Hub().GetMainView()->AchievementDisplay();
        // Climbs from the banner item to the direct child of the display, which is the card as a
        // whole. Without a banner the loop ends at once with null, and the answer is false.
        QQuickItem* card = Banner();
        while (card && card->parentItem() != &display) card = card->parentItem();
        if (!card) return false;
        // Probes the middle of the card's width at three heights: for a card 200 high, at 20, 100
        // and 180. One point covered by something else makes the answer false.
        return std::ranges::all_of(std::array{0.1, 0.5, 0.9}, [&](double share) {
            const QQuickItem* reached = game.GetStage().TapTargetAt(
                card->mapToScene({card->width() / 2, card->height() * share}));
            // An item is not its own ancestor in Qt, so a tap that reaches the display itself,
            // beside its content, does not count.
            return reached && display.isAncestorOf(reached);
        });
    }
    // Stops after three taps even if a banner stays up, so callers check afterwards that it is
    // gone.
    void CollectBanners() {
        // Another tier, of the combo say, may follow.
        for (int more = 0; more < 3 && Banner(); ++more) {
            game.Tap(Banner());
            game.Run(1);
        }
    }
};

TEST_F(PopupQueueTest, TheRewardOfTheOperationThatReachedATierGoesBeforeItsBanner) {
    struct Way {
        std::string name;
        std::function<void(const Operation&)> whileWorking, afterwards;
    };
    // An empty std::function would throw when called, so a step with nothing to do still needs a
    // callable.
    const auto nothing = [](const Operation&) {};
    const std::vector<Way> ways{
        {"operations manager", [&](const Operation&) { OpenTab("Manager/Operations"); },
         [&](const Operation&) { TapTerm("Common/Collect"); }},
        {"map", nothing, [&](const Operation& op) { Inspect(op); }},
        {"open operation panel", [&](const Operation& op) { Inspect(op); }, nothing},
    };
    // Every round reaches a further tier with a new operation, so each needs the banner of the
    // round before to be collected.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const Operation op = FinishOneShortOfATier(way.whileWorking);
        way.afterwards(op);
        game.Run(1);
        EXPECT_EQ(View(), ViewNodes::Map);
        ASSERT_TRUE(IsRewardInFront());
        EXPECT_FALSE(game.Sees("Achievement unlocked"));
        EXPECT_EQ(Banner(), nullptr);
        if (way.name == ways.front().name) Photograph("reward-before-achievement");

        // Worked out before the reward is collected, because the operation is gone from the scene
        // afterwards. A balance of 500 and a reward of 120 coins make 620.
        const std::int64_t paid =
            Balance(CurrencyType::Coins) +
            game.Hub().FindSceneOperation(op.get())->GetTotalRewards().ValueOr(CurrencyType::Coins);
        TapTerm("Common/Collect");
        game.Run(2);
        EXPECT_FALSE(game.Hub().FindSceneOperation(op.get()));
        EXPECT_EQ(Balance(CurrencyType::Coins), paid);
        EXPECT_TRUE(game.Sees("Achievement unlocked"));
        ASSERT_TRUE(Banner() && game.CanTap(*Banner()));
        CollectBanners();
        EXPECT_FALSE(game.Sees("Achievement unlocked"));
    }
}

TEST_F(PopupQueueTest, TheBannerLeavesTheComboMeterAndTheWeatherInSight) {
    game.Get<AchievementController>().Increment(ResolveXHotspots, 1);
    game.Run(1);
    const QQuickItem* unlocked = game.FindText(Localization::Translate("Achievements/Unlocked"));
    ASSERT_TRUE(unlocked && Banner());
    const auto onScreen = [](const QQuickItem& item) {
        return item.mapRectToScene(item.boundingRect());
    };
    // The text and its parent are joined, so that text reaching past its parent's edge counts as
    // part of the banner too.
    const QRectF banner = onScreen(*unlocked).united(onScreen(*unlocked->parentItem()));
    const std::vector<QQuickItem*> topBar{Shown<MainViewWeatherDisplay>().at(0),
                                          Shown<MainComboMeter>().at(0)};
    for (const QQuickItem* item : topBar)
        EXPECT_FALSE(banner.intersects(onScreen(*item))) << item->metaObject()->className();
    Photograph("achievement-banner");
}

TEST_F(PopupQueueTest, ABannerThatIsUpStandsAsideForEachPopupAndComesBack) {
    game.Get<AchievementController>().Increment(ResolveXHotspots, 1);
    game.Run(1);
    ASSERT_TRUE(Banner());
    struct Popup {
        std::string name;
        std::function<void()> open, close;
    };
    const std::vector<Popup> popups{
        {"resources", [&] { game.Tap(game.FindItem("coins")); }, [&] { game.PressBack(); }},
        {"reward",
         [&] {
             // Placed as finished already, so the reward opens on inspection without a unit having
             // to work.
             Inspect(Place(OneEngineOp, [](PlayerOperation& placed) {
                 placed.state = PlayerOperationState::Finished;
             }));
         },
         [&] { game.TapTerm("Common/Collect"); }},
    };
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.Run(1);
        ASSERT_TRUE(game.Get<PopupHelper>().IsAnyPopupVisible());
        EXPECT_FALSE(game.Sees("Achievement unlocked"));
        popup.close();
        game.Run(2);
        EXPECT_FALSE(game.Get<PopupHelper>().IsAnyPopupVisible());
        EXPECT_TRUE(Banner() && game.CanTap(*Banner()));
    }
}

TEST_F(PopupQueueTest, ABannerIsDrawnAboveTheOperationPanelAndOnlyWithTheMap) {
    game.Get<AchievementController>().Increment(ResolveXHotspots, 1);
    game.Run(1);
    ASSERT_TRUE(IsBannerOnTop());

    TapTerm("MainView/Manager");
    EXPECT_NE(View(), ViewNodes::Map);
    EXPECT_FALSE(game.Sees("Achievement unlocked"));
    EXPECT_EQ(Banner(), nullptr);
    Back();
    EXPECT_EQ(View(), ViewNodes::Map);
    EXPECT_TRUE(IsBannerOnTop());

    Inspect(Place(OneEngineOp));
    game.Run(1);
    ASSERT_FALSE(Shown<OperationCommands>().empty());
    EXPECT_TRUE(game.Sees("Parked vehicle on fire"));
    EXPECT_TRUE(IsBannerOnTop());
    game.Screenshot("achievement-above-operation-panel");

    // The taps that collect the banner must not fall through to the panel below, which has to be
    // open still.
    CollectBanners();
    EXPECT_FALSE(game.Sees("Achievement unlocked"));
    EXPECT_FALSE(Shown<OperationCommands>().empty());
}

}  // namespace
}  // namespace vusk
