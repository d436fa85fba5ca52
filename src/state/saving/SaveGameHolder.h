#pragma once

#include "state/saving/ISaveGameManager.h"
#include "state/saving/PathsAndPatrols.h"

namespace vusk {

/// A save manager that itself holds a current save game with its route tables.
class SaveGameHolder : public ISaveGameManager, public Owner {
public:
    std::shared_ptr<SaveGame> GetSaveGame() const override { return saveGame; }
    std::shared_ptr<PathsAndPatrols> GetPaths() const { return routes; }

    /// Null route tables stand for empty ones.
    void SetSaveGame(std::shared_ptr<SaveGame> newSaveGame,
                     std::shared_ptr<PathsAndPatrols> pathsAndPatrols) override {
        saveGame = std::move(newSaveGame);
        routes = pathsAndPatrols ? std::move(pathsAndPatrols) : std::make_shared<PathsAndPatrols>();
    }

protected:
    static void Answer(const Callback& callback, bool success) {
        if (callback) callback(success);
    }

    void RaiseLoaded() const {
        OnPathsLoaded(routes);
        OnSaveGameLoaded(saveGame);
    }

    std::shared_ptr<SaveGame> saveGame;
    std::shared_ptr<PathsAndPatrols> routes = std::make_shared<PathsAndPatrols>();
};

}  // namespace vusk
