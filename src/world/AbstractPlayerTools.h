#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class GameConfig;
class GameController;
class ISaveGameManager;
class PlayAreasController;
class SaveGame;

/// The base of the services that hold the rules of buildings and units. They read and change the
/// loaded save game and keep nothing of their own but caches. Until one is loaded they count 0 and
/// find nothing. Merged play areas count as one wherever an area is asked for.
class AbstractPlayerTools : public Owner {
public:
    virtual ~AbstractPlayerTools() = default;

    void Initialize();

protected:
    virtual void OnInitialize() {}
    virtual void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; }

    bool IsSameArea(int a, int b) const;
    /// The duration, in seconds, that holds whatever the tables say; none when they decide.
    std::optional<int> DurationOverride() const;

    /// The first of the records with that GUID, or null. Only a miss of the cache searches them.
    template <class Cache, class Records>
    static typename Records::value_type FindCached(Cache& cache, const Records& records,
                                                   const std::string& guid) {
        if (const auto cached = cache.find(guid); cached != cache.end()) return cached->second;
        for (const auto& record : records)
            if (record->guid == guid) return cache[guid] = record;
        return nullptr;
    }

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayAreasController> playAreasController;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
