/*
 * Plays the ice cream truck's card game from the tap on the truck to the closing of its popup, and
 * checks the rewards on the device and on the backend. The fixture parks a truck, opens the popup
 * and shuffles, while HeldAds stands in for the ad service so that a test decides when an ad has
 * been watched. The popup's state leads the way: a pick is possible in Pick, goes through Reveal1
 * and ends in GetAllRewards, where the player watches the ad or closes. Other tests cover the
 * drawing of the tick and the seasonal skins.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "platform/toolkit/Localization.h"
#include "progression/seasons/PopupIceCreamTruck.h"
#include "progression/seasons/SeasonPopupIceCreamSkin.h"
#include "progression/seasons/SeasonSkinController.h"
#include "progression/shell_game/ShellGameCard.h"
#include "progression/shell_game/WidgetShellGame.h"
#include "server/backend/BackendAdmin.h"
#include "services/ads/IMobileAds.h"
#include "state/SaveGame.h"
#include "state/records/PlayerRoamer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/labels/RoamerLabel.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {
namespace {

using enum CurrencyType;
using State = PopupIceCreamTruck::State;

// Keeps the callback of a rewarded ad until the test calls it, so the time between the tap and the
// reward is under the test's control. An empty answer means that no ad was requested.
// Interstitials finish at once.
struct HeldAds : IMobileAds {
    void ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) override {
        answer = callback;
    }
    void ShowInterstitialAd(std::function<void()> callback) override { callback(); }
    bool HasPreloadedRewardedAd() const override { return true; }

    std::function<void(RewardedAdOutcome)> answer;
};

class ShellGameTest : public testing::Test {
protected:
    void SetUp() override {
        // The replacement is set before Begin, so the services are already using the held ads when
        // the game starts.
        world.rebind = [this](ServiceContainer& services) {
            services.BindInstance<IMobileAds>(ads);
        };
        world.Begin();
        world.WaitForMap();
    }

    /// Parks a truck beside the player and taps its label.
    void OpenByTap() {
        const auto roamer = std::make_shared<PlayerRoamer>();
        roamer->coords = TestWorld::At(80, 0);
        // One target reached and a long idle countdown make the truck stand still near the player,
        // so its label stays in place while the test waits to tap it.
        roamer->targetsReached = 1;
        roamer->idleCountdown = 100;
        world.Get<SpawnController>().Create(roamer);
        world.Saved().roamers.push_back(roamer);
        SceneRoamer& truck = *world.Get<SceneObjects>().AllSceneRoamers().back();
        ASSERT_TRUE(world.RunUntil(
            [&] { return world.FindLabel(truck) && world.CanTap(*world.FindLabel(truck)); }));
        world.Tap(world.FindLabel(truck));
        // The popup existing is not enough: the shuffle button must also accept a tap, or the next
        // tap could be lost while the popup is still coming in.
        ASSERT_TRUE(
            world.RunUntil([this] { return Popup() && world.CanTap(*world.FindItem("shuffle")); }));
    }

    // Looks the popup up on each call and gives null once it has closed, which is how the tests
    // wait for its end. Game dereferences the result, so it may be used only while the popup is
    // open.
    PopupIceCreamTruck* Popup() { return FindInScene<PopupIceCreamTruck>(); }
    WidgetShellGame& Game() { return Popup()->ShellGame(); }

    void Shuffle() {
        world.Tap(world.FindItem("shuffle"));
        ASSERT_TRUE(world.RunUntil([this] { return Popup()->GetState() == State::Pick; }, 10));
        world.Run(0.3);
    }

    std::int64_t Balance(CurrencyType currency) {
        return world.Saved().inventory.GetCurrencyAmount(currency);
    }
    std::int64_t ServerBalance(CurrencyType currency) {
        return world.server->Admin().Balance(world.PlayerId(), VUSKCurrencies::GetString(currency));
    }
    std::int64_t Worth(const ShellGameCard& card) {
        return card.Reward() ? card.Reward()->amount : 0;
    }

    // Declared before world so that it is destroyed after it; the services in the world refer to
    // this object.
    HeldAds ads;
    TestWorld world;
};

TEST_F(ShellGameTest, APickedCardPaysItsRewardAndTheAdPaysTheOtherTwo) {
    OpenByTap();
    world.Screenshot("icecream-start");
    const auto coins = Balance(Coins);
    const auto emeralds = Balance(EMeralds);

    std::map<CurrencyType, std::int64_t> dealt;
    // Adds up the three rewards by currency before the popup goes away. Two coin rewards of 50 and
    // 30 would give 80, and a currency that was not dealt reads as 0 further down.
    for (const auto& card : Game().Rewards().slotRewards) dealt[card.currency] += card.amount;
    Shuffle();
    EXPECT_TRUE(Popup()->SeasonSkin()->TextPick()->isVisible());
    world.Screenshot("icecream-pick");
    // The card that stands in each slot is where the swaps put it.
    const auto& cards = Game().Cards();
    for (int slot = 0; slot < 3; ++slot) {
        // SlotToCard gives the index of the card that stands in a slot. With {2, 0, 1}, card 2
        // stands in slot 0 and must lie left of cards 0 and 1.
        const ShellGameCard& card = *cards.at(Game().SlotToCard().at(slot));
        for (int other = 0; other < 3; ++other)
            if (other != slot)
                EXPECT_EQ(card.x() < cards.at(Game().SlotToCard().at(other))->x(), slot < other);
    }

    ShellGameCard& picked = *cards.at(Game().SlotToCard().at(1));
    world.Tap(&picked);
    world.Run(0.4);
    EXPECT_EQ(Popup()->GetState(), State::Reveal1);
    EXPECT_TRUE(picked.IsRewardCollected());
    world.Screenshot("icecream-reveal");
    for (ShellGameCard* card : cards) world.Tap(card);  // Ignored: one card is the player's.
    EXPECT_EQ(Game().GetCollectedRewardsCount(), 1);

    ASSERT_TRUE(world.RunUntil([this] { return Popup()->GetState() == State::GetAllRewards; }, 5));
    world.Run(0.4);
    world.Screenshot("icecream-getall");
    for (ShellGameCard* card : cards) EXPECT_TRUE(card->IsFront());
    world.Tap(world.FindItem("watchAd"));
    ASSERT_TRUE(ads.answer);
    // Takes the callback out before calling it, so the held answer is already empty while the
    // reward is handled and the same ad cannot be answered twice.
    std::exchange(ads.answer, {})(RewardedAdOutcome::Rewarded);
    world.Run(0.5);
    EXPECT_EQ(Game().GetCollectedRewardsCount(), 3);
    // Calls the reveal a second time with everything already collected. The count must stay at 3,
    // and the balances below show that nothing was paid again.
    Game().RevealAllCards(true);
    EXPECT_EQ(Game().GetCollectedRewardsCount(), 3);
    ASSERT_TRUE(world.RunUntil([this] { return Popup() == nullptr; }, 5));
    // Gives the grants time to reach the backend, whose balances are compared next.
    world.Run(3);

    EXPECT_EQ(Balance(Coins), coins + dealt[Coins]) << "a second reveal grants nothing";
    EXPECT_EQ(Balance(EMeralds), emeralds + dealt[EMeralds]);
    EXPECT_EQ(Balance(Coins), ServerBalance(Coins));
    EXPECT_EQ(Balance(EMeralds), ServerBalance(EMeralds));
}

TEST_F(ShellGameTest, ClosingWithoutTheAdKeepsOneCardAndShufflingTwiceDoesNot) {
    OpenByTap();
    const auto coins = Balance(Coins);
    const auto emeralds = Balance(EMeralds);
    LogCapture::Clear();
    world.Tap(world.FindItem("shuffle"));
    // Calls the popup directly instead of tapping again, so the guard against a second shuffle is
    // tested even if the button no longer takes taps.
    Popup()->Shuffle();
    EXPECT_TRUE(LogCapture::Contains("User already pressed shuffle, not allowing twice."));
    ASSERT_TRUE(world.RunUntil([this] { return Popup()->GetState() == State::Pick; }, 10));

    ShellGameCard& picked = *Game().Cards().at(2);
    // A copy, because the card belongs to the popup and the reward is still needed after the popup
    // has closed.
    const CurrencyWithAmount reward = *picked.Reward();
    world.Tap(&picked);
    ASSERT_TRUE(world.RunUntil([this] { return Popup()->GetState() == State::GetAllRewards; }, 5));
    world.Run(0.4);
    world.Tap(world.FindItem("close"));
    ASSERT_TRUE(world.RunUntil([this] { return Popup() == nullptr; }, 5));
    world.Run(3);
    // Adding both balances makes the check hold whichever currency the card paid, and it also
    // fails if one of the other two cards was paid.
    EXPECT_EQ(Balance(Coins) + Balance(EMeralds), coins + emeralds + reward.amount);
    EXPECT_EQ(Balance(reward.currency), ServerBalance(reward.currency));
}

/// How far a colour lies from every blend of the two, in steps of a channel.
double DistanceFromBlends(QColor color, QColor from, QColor to) {
    const std::array<double, 3> c{color.redF(), color.greenF(), color.blueF()};
    const std::array<double, 3> a{from.redF(), from.greenF(), from.blueF()};
    const std::array<double, 3> b{to.redF(), to.greenF(), to.blueF()};
    double along = 0;
    double length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (c[i] - a[i]) * (b[i] - a[i]);
        length += (b[i] - a[i]) * (b[i] - a[i]);
    }
    // The clamp keeps the nearest point between the ends; without it, a colour beyond either end
    // but on the same line would count as a blend.
    const double t = std::clamp(along / length, 0.0, 1.0);
    double distance = 0;
    for (int i = 0; i < 3; ++i) distance += std::pow(c[i] - (a[i] + t * (b[i] - a[i])), 2);
    return 255 * std::sqrt(distance);
}

TEST_F(ShellGameTest, TheTickOnThePickedCardIsWhiteOnGreenWhereItCrossesTheCardsEdge) {
    OpenByTap();
    Shuffle();
    world.Tap(Game().Cards().at(Game().SlotToCard().at(0)));
    world.Run(1);
    const QQuickItem* tick = world.FindItem("collected");
    ASSERT_NE(tick, nullptr);
    const QImage shot = world.Screenshot("icecream-tick");

    // The disc's inner part holds the tick; its rim is plain green.
    const QPointF middle = tick->mapToScene(tick->boundingRect().center());
    // Maps 26 of the item's own units to the scene, so the radius follows any scaling of the card.
    // The scan then uses scene positions as pixel positions in the picture.
    const double radius = (tick->mapToScene({26, 0}) - tick->mapToScene({0, 0})).x();
    int pixels = 0;
    int strays = 0;
    for (int y = int(middle.y() - radius); y <= int(middle.y() + radius); ++y)
        for (int x = int(middle.x() - radius); x <= int(middle.x() + radius); ++x) {
            if (std::hypot(x - middle.x(), y - middle.y()) > radius) continue;
            ++pixels;
            // Smoothed edges of the tick are mixes of green and white and pass. The allowance of
            // 24 steps absorbs small differences, while the colour of a card's edge showing
            // through lies further off.
            if (DistanceFromBlends(shot.pixelColor(x, y), QColor("#2BAE52"), Qt::white) > 24)
                ++strays;
        }
    // Guards against an empty scan, which would find no strays either. At scale 1 a radius of 26
    // covers roughly 2100 pixels.
    ASSERT_GT(pixels, 100);
    EXPECT_EQ(strays, 0) << "of " << pixels << " pixels, where the card's edge shows through";
}

TEST_F(ShellGameTest, TheChristmasSkinReachesTheTruckAndStaysWithAnOpenPopup) {
    world.Get<SeasonSkinController>().SetSeason(SeasonSkinType::Xmas);
    OpenByTap();
    EXPECT_EQ(Game().Cards().at(0)->property("bgSprite").toString(), "world/xmas_tree");
    // The season changes while the popup is open. The cards must keep the sprite they were opened
    // with, so that the skin does not switch in the middle of a game.
    world.Get<SeasonSkinController>().SetSeason(SeasonSkinType::Default);
    world.Run(0.2);
    EXPECT_EQ(Game().Cards().at(0)->property("bgSprite").toString(), "world/xmas_tree");
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        world.Run(0.1);
        world.Screenshot("icecream-xmas-" + language);
    }
    Localization::SetCurrentLanguage("English");
    Shuffle();
    world.Screenshot("icecream-xmas-pick");
}

TEST_F(ShellGameTest, TheTitleDataDressesTheTruckForChristmasUntilALoadFails) {
    world.server->Admin().SetTitleData("EnableXmasSkin", "true");
    world.Restart();
    world.WaitForMap();
    OpenByTap();
    const auto* label = dynamic_cast<const RoamerLabel*>(
        world.Get<SceneObjects>().AllSceneRoamers().back()->Label());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(world.Get<SeasonSkinController>().IsSeason(SeasonSkinType::Xmas));
    EXPECT_EQ(label->Sprite(), "world/ice_cream_truck_xmas_disabled") << "visited";
    EXPECT_EQ(Game().Cards().at(1)->property("bgSprite").toString(), "world/xmas_bauble");

    // Reports a failed load directly to the title data. The label must drop the Christmas sprite
    // but stay in its disabled form, since the truck has still been visited.
    world.Get<ITitleData>().OnDataLoaded(false);
    EXPECT_EQ(label->Sprite(), "world/ice_cream_truck_disabled");
}

}  // namespace
}  // namespace vusk::test
