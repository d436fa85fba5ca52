/*
 * Checks the life of gifts on the map: the countdown of spawned operations that brings one, the
 * place it gets, its expiry, its popup and the reward inside. Most tests set the saved state
 * directly, then announce spawns or run the world, and read the saved gifts back. Expiry and
 * popups depend on simulated time and on what else is open, so there the order of showing, running
 * and hiding is the point of the test.
 */
#include "core/audio/Clips.h"
#include "map/poi/POIController.h"
#include "screens/popups/PopupGift.h"
#include "tests/world/QuietWorldFixture.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"
#include "world/gifts/GiftController.h"
#include "world/gifts/SceneGift.h"

namespace vusk::test {
namespace {

struct GiftsTest : QuietWorldFixture {
    GiftsTest() { Begin(); }

    GiftController& Gifts() { return world.Get<GiftController>(); }

    // The age is set by dating the spawn back, so a test can put a gift just before or just after
    // its expiry without running the world for hours.
    void AddGift(double ageHours) {
        const auto gift = std::make_shared<PlayerGift>();
        gift->id = 1;
        gift->coords = At(100, 100);
        gift->spawnTimeUtc = VuskDateTime::UtcNow().AddHours(-ageHours);
        Gifts().CreateGift(gift);
    }
};

TEST_F(GiftsTest, OnlyRegularOperationsBringTheNextOne) {
    // Starting from 2, a plain BaseOp counts down to 1, while a priority or Undefined one leaves
    // it there. Login operations do count, but bring no gift even at 0 or -1; the next BaseOp has
    // to deliver it.
    const struct {
        OpSpawnType type;
        bool isPrio;
        int counterAfter;
    } spawns[] = {{OpSpawnType::BaseOp, false, 1},
                  {OpSpawnType::BaseOp, true, 1},
                  {OpSpawnType::Undefined, false, 1},
                  {OpSpawnType::LoginOp, false, 0},
                  {OpSpawnType::LoginOp, false, -1}};
    world.Run(10);  // The town's places arrive.
    Saved().spawnsToGift = 2;
    for (const auto& spawn : spawns) {
        AnnounceSpawn(spawn.type, spawn.isPrio);
        EXPECT_EQ(Saved().spawnsToGift, spawn.counterAfter);
    }
    EXPECT_TRUE(Saved().gifts.empty());

    AnnounceSpawn(OpSpawnType::BaseOp);
    EXPECT_GE(Saved().spawnsToGift, 8);
    ASSERT_EQ(Saved().gifts.size(), 1U);
    const PlayerGift& gift = *Saved().gifts[0];
    const POIType type = world.Get<GameConfig>().FindGiftData(gift.id)->poitype;
    // The gift must stand at a known place: same kind as its data row asks for, same name and
    // practically the same coordinates.
    EXPECT_TRUE(std::ranges::any_of(world.Get<POIController>().FindPOIsForLocationOps(0),
                                    [&](const auto& poi) {
                                        return poi->poiType == type && poi->name == gift.name &&
                                               MapMath::Distance(poi->coords, gift.coords) < 1;
                                    }));
}

TEST_F(GiftsTest, WithoutAFittingPlaceTheCountStartsOver) {
    // With no reward rows left, no place can fit. The spawn still uses up the last count, and the
    // counter must start over instead of staying due.
    world.Get<GameConfig>().locationRewards.dataArray.clear();
    Saved().spawnsToGift = 1;
    AnnounceSpawn(OpSpawnType::BaseOp);
    EXPECT_TRUE(Saved().gifts.empty());
    EXPECT_GE(Saved().spawnsToGift, 8);
}

TEST_F(GiftsTest, AnEleventhIsDropped) {
    for (int count = 0; count < 11; ++count) AddGift(0);
    EXPECT_EQ(Saved().gifts.size(), 10U);
    EXPECT_EQ(LogCapture::Count("Too many gifts."), 1);
}

TEST_F(GiftsTest, OldOnesGoButNotBehindAPopup) {
    // The two ages lie on either side of 14 hours.
    AddGift(13.9);
    AddGift(14.1);
    const auto young = Saved().gifts[0];
    VuskPopup* popup = world.Get<PopupHelper>().ShowConfirmProgressionReroll();
    // Long enough for an expiry check, yet the open popup holds it back. After hiding, six seconds
    // are enough for the old gift to go.
    world.Run(11);
    EXPECT_EQ(Saved().gifts.size(), 2U);

    popup->Hide();
    world.Run(6);
    EXPECT_EQ(Saved().gifts, std::vector{young});
    EXPECT_EQ(Scene().AllSceneGifts().size(), 1U);

    // An hour later the younger gift is 14.9 hours old and has to go as well.
    world.Restart(TimeSpan::FromHours(1));
    EXPECT_TRUE(world.RunUntil([this] { return Saved().gifts.empty(); }));
}

TEST_F(GiftsTest, TapsWhileItsPopupIsOpenOrWaitingOpenNoOther) {
    const auto giftPopups = [this] {
        return std::ranges::count_if(world.Get<PopupHelper>().AllShownPopups(), [](auto& popup) {
            return dynamic_cast<PopupGift*>(popup.Get()) != nullptr;
        });
    };
    AddGift(0);
    SceneGift& gift = *Scene().AllSceneGifts().at(0);
    VuskPopup* other = world.Get<PopupHelper>().ShowConfirmProgressionReroll();
    // The first call has to wait behind the other popup, and the second must not queue another.
    // The third comes when the gift's own popup is already open.
    gift.Inspect();
    gift.Inspect();
    world.Run(1);
    other->Hide();
    world.Run(1);
    gift.Inspect();
    world.Run(1);
    EXPECT_EQ(giftPopups(), 1);
}

TEST_F(GiftsTest, HoldCoinsOrNowAndThenEmeralds) {
    std::map<CurrencyType, std::multiset<std::int64_t>> amounts;
    for (int roll = 0; roll < 4000; ++roll) {
        const CurrencyWithAmount reward = Gifts().RollReward();
        amounts[reward.currency].insert(reward.amount);
    }
    const auto& emeralds = amounts[CurrencyType::EMeralds];
    const auto& coins = amounts[CurrencyType::Coins];
    // A quarter of the rolls should be emeralds. The standard deviation is about 27, so a margin
    // of 100 rarely fails by chance.
    ASSERT_NEAR(emeralds.size(), 1000, 100);
    // A multiset is sorted, so its ends are the smallest and largest amounts. Both limits must
    // really turn up, which the many rolls make nearly certain.
    EXPECT_EQ(std::pair(*emeralds.begin(), *emeralds.rbegin()), std::pair(5L, 9L));
    EXPECT_EQ(std::pair(*coins.begin(), *coins.rbegin()), std::pair(100L, 299L));
}

}  // namespace
}  // namespace vusk::test
