#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "progression/hints/UnlockHintItem.h"

namespace vusk {

class BuildingTools;
class GameConfig;
class ISaveGameManager;
class SaveGame;
class UnitTools;

/// Keeps the "new" badges: what became available and has not been looked at. Rows mark their hint
/// as seen when they come into view; a screen commits the marks, which takes the hints away.
class UnlockHintsController : public Owner {
public:
    static constexpr double CheckInterval = 2;

    void Initialize();
    /// Looks for units that have just become available.
    void FixedTick();

    void AddUnlockHint(UnlockHintMenu menu, const std::string& category, const std::string& itemId);
    void SetUnlockAsSeen(UnlockHintMenu menu, const std::string& category,
                         const std::string& itemId);
    /// Every hint of that category.
    void SetUnlockAsSeen(UnlockHintMenu menu, const std::string& category);
    void CommitSeenUnlocks();

    int UnseenItemsCount(UnlockHintMenu menu) const;
    int UnseenItemsCount(UnlockHintMenu menu, const std::string& category) const;
    /// Without an item id, the whole category.
    int UnseenItemsCount(UnlockHintMenu menu, const std::string& category,
                         const std::string& itemId) const;
    bool HasDailyFreeBundleHint() const;

    Event<> OnHintsChanged;

private:
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void CheckNewUnits();

    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<UnitTools> unitTools;

    std::shared_ptr<SaveGame> saveGame;
    double timeLastCheck = 0;
    std::vector<UnlockHintItem> seenHintItems;
};

}  // namespace vusk
