/*
 * Checks the unit formulas and base lookups of the hub that a running `TestGame` provides.
 * Expected speeds are worked out from the game's own config and settings, so changed balancing
 * data does not break the test. The second test passes bad purchases and null pointers and expects
 * a refusal plus a log line.
 */
#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/UnplacedPurchase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(UnitFormulasTest, EachLevelAddsATenthToSpeedAndStrength) {
    TestGame game;
    game.Launch();
    const float baseSpeed = game.Get<GameConfig>().FindUnitData("Rüstwagen")->movementspeed;
    const float globalSpeed = game.Get<IGameSettings>().GetFloat("globalUnitSpeed", 1.5F);

    // Level 2 means two compounded steps of ten percent: 1.1 * 1.1 = 1.21, not 1.2. The global
    // speed setting multiplies on top.
    EXPECT_FLOAT_EQ(game.Hub().GetUnitMovementSpeed("Rüstwagen", 2),
                    baseSpeed * 1.21F * globalSpeed);
    // The value for display is rounded to a whole number and leaves out the global speed factor.
    EXPECT_EQ(game.Hub().GetUnitMovementSpeedUI("Rüstwagen", 2), std::nearbyint(baseSpeed * 1.21F));
    EXPECT_EQ(game.Hub().GetUnitMovementSpeed("No such unit", 2), 0);
    // A level below zero counts as no bonus, giving a factor of 1 rather than 1 / 1.1.
    EXPECT_EQ(game.Hub().GetUnitStrength(-1), 1);
    EXPECT_FLOAT_EQ(game.Hub().GetUnitStrength(2), 1.21F);
}

TEST(UnitFormulasTest, APurchaseWithoutItsRowOrOfTheWrongKindFindsNoBase) {
    TestGame game;
    game.Play();
    PlayerBuilding station;
    station.buildingType = BuildingType::Firestation;
    const auto unit = [](std::string name, ShopItemCategory category = ShopItemCategory::Units) {
        return UnplacedPurchase{.itemCategory = category, .itemId = std::move(name)};
    };

    const UnplacedPurchase unknown = unit("No such unit");
    EXPECT_EQ(game.Hub().FindUnitData(&unknown), nullptr);
    EXPECT_FALSE(game.Hub().CanSetBase(&station, &unknown));
    EXPECT_TRUE(LogCapture::Contains("No such unit"));

    const UnplacedPurchase building = unit("1", ShopItemCategory::Buildings);
    const UnplacedPurchase truck = unit("Rüstwagen");
    // Item id "1" fails here because of its category; both null arguments must be refused as well,
    // without a crash.
    EXPECT_FALSE(game.Hub().CanSetBase(&station, &building));
    EXPECT_FALSE(game.Hub().CanSetBase(nullptr, &truck));
    EXPECT_FALSE(game.Hub().CanSetBase(&station, nullptr));
    EXPECT_TRUE(LogCapture::Contains("Cannot set base for non-unit."));
    EXPECT_TRUE(LogCapture::Contains("Cannot set unknown base for unit."));
}

}  // namespace
}  // namespace vusk::test
