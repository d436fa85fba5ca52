#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

class QQuickItem;

namespace vusk {

class GameConfig;
class ISaveGameManager;
class SaveGame;

/// The titles that stand under a player's name: which are won, and which one is worn. Title 0 is
/// everybody's; each other one is an item of the inventory.
class PlayerTitleController : public Owner {
public:
    void Initialize();

    static std::string GetInventoryItemName(int index);
    bool IsValidTitleId(std::string_view item) const;
    bool IsUnlocked(int index) const;

    int LocalPlayerTitlesIndex() const;
    /// Translated. `textTitle`, which is to show it, is aligned to the reading direction.
    std::string GetLocalPlayerTitle(QQuickItem* textTitle = nullptr) const;
    std::string GetPlayerTitle(std::optional<int> index, QQuickItem* textTitle = nullptr) const;

    /// Saves on the device at once.
    void ChangePlayerTitle(int titleIndex);

    Event<> OnPlayerTitleChanged;

private:
    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
