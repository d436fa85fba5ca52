/*
 * Takes the start pieces of one avatar layer out of the config and checks that choosing a random
 * avatar logs this, skips the layer and still fills the others.
 */
#include <gmock/gmock.h>

#include "core/hub/HubDuties.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(HubDutiesTest, ALayerWithoutAStartPieceStaysUnsetAndTheRestIsChosen) {
    TestGame game;
    game.Play();
    for (AvatarLayerConfig& config : game.Get<GameConfig>().avatarsConfig.avatarLayerConfigs)
        if (config.layer == AvatarLayerType::Hair)
            for (AvatarPiece& piece : config.parts) piece.isGameStartPiece = false;

    // A fresh save game, so that its avatar holds only what SetRandomAvatar chose.
    SaveGame saveGame;
    const HubDuties duties;
    duties.SetRandomAvatar(saveGame);

    EXPECT_TRUE(LogCapture::Contains("The avatar layer Hair has no start piece."));
    const auto chosen = saveGame.avatar.ToList();
    // One part for each layer except Hair.
    EXPECT_EQ(chosen.size(), EnumValues<AvatarLayerType>().size() - 1);
    EXPECT_FALSE(std::ranges::any_of(
        chosen, [](const auto& part) { return part.first == AvatarLayerType::Hair; }));
}

}  // namespace
}  // namespace vusk::test
