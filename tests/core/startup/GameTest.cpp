#include <gmock/gmock.h>

#include "platform/toolkit/Stage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(GameTest, StartsAgainInTheSameProcess) {
    TestGame game;
    for (int launch = 0; launch < 3; ++launch) {
        game.Launch();
        game.Step(5);
        EXPECT_FALSE(game.GetStage().GetLayer(Layer::Loading).childItems().isEmpty());
    }
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vusk::test
