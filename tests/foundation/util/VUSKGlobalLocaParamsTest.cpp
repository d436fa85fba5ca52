/*
 * Checks that the player name from the save game is put into localized texts as it stands at that
 * moment. The game has to run until it is loaded before the save game is used.
 */
#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "platform/toolkit/Localization.h"
#include "state/SaveGame.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(VUSKGlobalLocaParamsTest, TheCurrentNameFillsEveryTextAndIsNeverMarkup) {
    TestGame game;
    game.Launch();
    auto& hub = game.Get<GameController>();
    ASSERT_TRUE(game.RunUntil([&hub] { return hub.IsGameLoaded(); }));

    hub.GetSaveGame()->playerName = "Kim";
    // Placeholders are case-sensitive, so the lower-case one stays.
    EXPECT_EQ(Localization::ApplyParameters("{PLAYERNAME} {playername}"), "Kim {playername}");
    hub.GetSaveGame()->playerName = "<b>Kim";
    // Only the opening bracket is replaced.
    EXPECT_EQ(Localization::ApplyParameters("{PLAYERNAME}"), "&lt;b>Kim");
}

}  // namespace
}  // namespace vusk::test
