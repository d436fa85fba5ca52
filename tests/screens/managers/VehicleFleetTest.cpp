/*
 * Checks the fleet cards in the player's profile: turning them in the carousel, reaching the shop
 * from a locked card and viewing another player's cards.
 */
#include "progression/leagues/PlayerInfo.h"
#include "screens/managers/cards/FleetCard.h"
#include "screens/managers/cards/VehicleFleet.h"
#include "screens/managers/cards/VehicleFleetCarousel.h"
#include "tests/screens/managers/ManagerFixture.h"

namespace vusk {
namespace {

class VehicleFleetTest : public ManagerFixture {
protected:
    // Opens the profile's fleet page before each test, which needs the main view that the base
    // class has set up.
    void SetUp() override {
        ManagerFixture::SetUp();
        game.Hub().GetMainView()->OpenAvatar();
        game.Run(1);
        TapTerm("Profile/Fleet");
    }
    FleetCardSmall* Card(int index) { return Shown<FleetCardSmall>().at(index); }
};

TEST_F(VehicleFleetTest, DragsAndFlicksTurnTheCardsRoundTheEnds) {
    Photograph("fleet-cards");
    Tap(Card(0));
    Photograph("fleet-carousel");
    const VehicleFleetCarousel& carousel = *Shown<VehicleFleetCarousel>().at(0);

    const struct {
        double distance;
        double seconds;
        // Each index builds on the gesture before. A slow drag of 108 springs back to card 0, and
        // 270 to the right turns past the start to 15, the last of sixteen. The way back gives 0,
        // and 108 to the left within 0.1 seconds counts as a flick and gives 1.
        int index;
    } gestures[] = {{108, 0.4, 0}, {270, 0.4, 15}, {-270, 0.4, 0}, {-108, 0.1, 1}};
    for (const auto& [distance, seconds, index] : gestures) {
        game.Drag({540, 900}, {540 + distance, 900}, seconds, true);
        game.Run(0.5);
        EXPECT_EQ(carousel.CardIndex(), index) << distance << " in " << seconds;
    }
    game.Screenshot("fleet-carousel-locked");

    Back();
    EXPECT_FALSE(carousel.isVisible());
    EXPECT_FALSE(Shown<VehicleFleet>().empty());
}

TEST_F(VehicleFleetTest, ALockedCardLeadsToTheShop) {
    Tap(Card(4));
    EXPECT_EQ(View(), ViewNodes::Shop);
}

TEST_F(VehicleFleetTest, AnotherPlayersCardsFollowTheTablesOrderAndDoNotOpen) {
    const auto other = std::make_shared<PlayerInfo>();
    // Levels belong to units by position: 0 unlocks the first, while -1 or a missing entry leaves
    // a card locked.
    other->customData.emplace().unitLevels = {0, -1};
    Shown<VehicleFleet>().at(0)->SetPlayerInfo(other);

    for (const FleetCardSmall* card : Shown<FleetCardSmall>())
        EXPECT_EQ(card->IsLocked(), card->UnitName() != "Rettungswagen") << card->UnitName();
    Tap(Card(4));
    Tap(Card(0));
    EXPECT_TRUE(Shown<VehicleFleetCarousel>().empty());
    EXPECT_EQ(View(), ViewNodes::Avatar);
}

}  // namespace
}  // namespace vusk
