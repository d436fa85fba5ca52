/*
 * Lets a test put one save game on the device and another on the backend, launch the game and see
 * which one it loads. The copies have to be laid out before the launch; afterwards the manager's
 * events fill in the loaded save game and the routes.
 */
#pragma once

#include <gmock/gmock.h>

#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {

/// The whole game, for a returning player whose copies of the save game the test lays out.
struct ReturningPlayer : Owner {
    ReturningPlayer() { Admin().SetStatistic(id, "forceLoadOnlineSave", 0); }

    server::BackendAdmin Admin() { return (*game.server)->Admin(); }
    ISaveGameManager& Manager() { return game.Get<ISaveGameManager>(); }

    void PutOnDevice(std::string_view document) {
        ASSERT_TRUE(game.files.Write("savegame.json", document));
    }
    void PutOnBackend(const std::string& document) {
        Admin().SetUserData(id, "savegame", document);
    }

    // Clears the last result first, or a second launch would seem loaded at once. The manager is
    // fetched after the launch, so the subscriptions belong to the game just started.
    void Launch() {
        loaded = nullptr;
        game.Launch();
        Manager().OnSaveGameLoaded.Subscribe(
            this, [this](const std::shared_ptr<SaveGame>& saveGame) { loaded = saveGame; });
        Manager().OnPathsLoaded.Subscribe(
            this, [this](const std::shared_ptr<PathsAndPatrols>& tables) { routes = tables; });
    }

    [[nodiscard]] bool WaitForLoad() {
        return game.RunUntil([this] { return loaded != nullptr; });
    }

    [[nodiscard]] bool LaunchAndLoad() {
        Launch();
        return WaitForLoad();
    }

    TestGame game;
    // Asks the server inside game, so it must be declared after it. The constructor body already
    // uses the id.
    std::string id = Admin().PlayerOfDevice(game.device.UniqueIdentifier());
    std::shared_ptr<SaveGame> loaded;
    std::shared_ptr<PathsAndPatrols> routes;
};

}  // namespace vusk::test
