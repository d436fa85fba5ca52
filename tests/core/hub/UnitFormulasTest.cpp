#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(UnitFormulasTest, EachLevelAddsATenthToSpeedAndStrength) {
    TestGame game;
    game.Launch();
    const float baseSpeed = game.Get<GameConfig>().FindUnitData("Rüstwagen")->movementspeed;
    const float globalSpeed = game.Get<IGameSettings>().GetFloat("globalUnitSpeed", 1.5F);

    EXPECT_FLOAT_EQ(game.Hub().GetUnitMovementSpeed("Rüstwagen", 2),
                    baseSpeed * 1.21F * globalSpeed);
    EXPECT_EQ(game.Hub().GetUnitMovementSpeedUI("Rüstwagen", 2), std::nearbyint(baseSpeed * 1.21F));
    EXPECT_EQ(game.Hub().GetUnitMovementSpeed("No such unit", 2), 0);
    EXPECT_EQ(game.Hub().GetUnitStrength(-1), 1);
    EXPECT_FLOAT_EQ(game.Hub().GetUnitStrength(2), 1.21F);
}

}  // namespace
}  // namespace vusk::test
