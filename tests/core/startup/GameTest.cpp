/*
 * Starts the whole game repeatedly on one `TestGame` and checks that sessions stay valid, the log
 * stays free of errors and the new player's identity is kept.
 */
#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::IsEmpty;

TEST(GameTest, StartsAgainAndAgainInOneProcessWithNoErrorInTheLog) {
    TestGame game;
    for (int launch = 0; launch < 3; ++launch) {
        game.Play();
        game.Run(6);
        EXPECT_TRUE(game.Hub().IsPlaySessionValid());
    }
    EXPECT_THAT(LogCapture::Errors(), IsEmpty());
}

TEST(GameTest, ANewPlayerGetsAnAvatarAndANameThatLast) {
    TestGame game;
    game.Play();
    // The name arrives some time after the start, so wait for it before copying; the assertion
    // stops the test if it never comes.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Saved().playerName.empty(); }));
    const std::string name = game.Saved().playerName;
    const auto avatar = game.Saved().avatar.ToList();
    // One entry per layer type means that no layer was left out.
    EXPECT_EQ(avatar.size(), EnumValues<AvatarLayerType>().size());

    game.Play();
    EXPECT_EQ(game.Saved().playerName, name);
    EXPECT_EQ(game.Saved().avatar.ToList(), avatar);
}

}  // namespace
}  // namespace vusk::test
