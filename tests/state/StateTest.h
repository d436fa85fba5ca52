/*
 * Gives each test a started engine with the game's configuration and save versioning bound, and a
 * helper that turns JSON into a save.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "state/saving/SaveGameVersionController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {

/// An engine with the game's data and a trusted clock.
class StateTest : public testing::Test {
protected:
    StateTest() {
        engine.Services().Bind<GameConfig>();
        engine.Services().Bind<SaveGameVersionController>();
        engine.Services().Start();
        VuskDateTime::SetIsSystemTimeValid(true);
    }

    static std::shared_ptr<SaveGame> Read(std::string_view document) {
        // ADD_FAILURE marks the test as failed without ending it, so a fresh save is returned for
        // the body to go on with.
        auto read = SaveGame::Factory::Read(document);
        if (read) return *read;
        ADD_FAILURE() << read.Error();
        return SaveGame::Factory::Create();
    }

    TestEngine engine;
};

}  // namespace vusk::test
