#pragma once

#include <functional>
#include <memory>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Event.h"

namespace vusk {

class SaveGame;
struct PathsAndPatrols;

/// `All` is the device and the backend.
NAMED_ENUM(SaveTarget, All, LocalOnly);

/// Loads, holds and saves the player's state. Every callback may be empty.
class ISaveGameManager {
public:
    using Callback = std::function<void(bool success)>;

    virtual ~ISaveGameManager() = default;

    virtual void Load(Callback callback) = 0;
    virtual void Save(Callback callback, SaveTarget saveTarget) = 0;
    /// Null before the first load.
    virtual std::shared_ptr<SaveGame> GetSaveGame() const = 0;
    virtual void SetSaveGame(std::shared_ptr<SaveGame> saveGame,
                             std::shared_ptr<PathsAndPatrols> pathsAndPatrols) = 0;
    virtual void DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) = 0;

    /// Each successful load brings a new save game; listeners drop the one they held.
    Event<const std::shared_ptr<SaveGame>&> OnSaveGameLoaded;
    /// Raised before `OnSaveGameLoaded`.
    Event<const std::shared_ptr<PathsAndPatrols>&> OnPathsLoaded;
};

}  // namespace vusk
