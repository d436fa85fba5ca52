/*
 * Keeps the list of unseen hints in the save game and raises OnHintsChanged after a load, an
 * addition or a commit. Hints enter through AddUnlockHint, which the periodic unit check also
 * uses. SetUnlockAsSeen just queues a hint in memory, so the counts stay as they are until
 * CommitSeenUnlocks takes the queued hints out of the save game. Without a save game, changes are
 * ignored and counts are 0.
 */
#include "progression/hints/UnlockHintsController.h"

#include <algorithm>
#include <array>

#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

// A menu's total is summed over these lists, so a hint in a category that is not listed counts for
// its category but not for its menu.
constexpr std::array<const char*, 5> ShopCategories = {"Avatar", "Buildings", "Bundles",
                                                       "Currencies", "Units"};
constexpr std::array<const char*, 5> AvatarCategories = {"Background", "Hair", "Head", "Headgear",
                                                         "Outfit"};
constexpr std::array<const char*, 3> MasteryCategories = {"Daily", "Weekly", "Rewards"};
constexpr std::string_view DailyFreeBundlePrefix = "dailyfreebundle001";

}  // namespace

void UnlockHintsController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &UnlockHintsController::OnSaveGameLoaded);
    // The first unit check thus waits a full interval after initialization.
    timeLastCheck = Time::Real();
}

void UnlockHintsController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    saveGame = loaded;
    OnHintsChanged();
}

void UnlockHintsController::AddUnlockHint(UnlockHintMenu menu, const std::string& category,
                                          const std::string& itemId) {
    if (!saveGame) return;
    const UnlockHintItem hint{menu, category, itemId};
    // A hint that is already listed is dropped without an event, so adding it twice does not raise
    // the count.
    if (std::ranges::find(saveGame->unlockHints, hint) != saveGame->unlockHints.end()) return;
    saveGame->unlockHints.push_back(hint);
    OnHintsChanged();
}

void UnlockHintsController::SetUnlockAsSeen(UnlockHintMenu menu, const std::string& category,
                                            const std::string& itemId) {
    if (!saveGame || itemId.empty()) return;
    const UnlockHintItem hint{menu, category, itemId};
    // A row that comes into view repeatedly queues its hint once.
    if (std::ranges::find(seenHintItems, hint) != seenHintItems.end()) return;
    seenHintItems.push_back(hint);
}

void UnlockHintsController::SetUnlockAsSeen(UnlockHintMenu menu, const std::string& category) {
    if (!saveGame) return;
    // A copy: marking does not change the list, but keep it safe from what a caller may do.
    const std::vector<UnlockHintItem> hints = saveGame->unlockHints;
    for (const UnlockHintItem& hint : hints)
        if (hint.menu == menu && hint.category == category)
            SetUnlockAsSeen(menu, category, hint.itemId);
}

void UnlockHintsController::CommitSeenUnlocks() {
    if (!saveGame) return;
    auto& hints = saveGame->unlockHints;
    // A mark without a matching hint is skipped. Erasing one match is enough, since AddUnlockHint
    // admits no duplicates.
    for (const UnlockHintItem& seen : seenHintItems)
        if (const auto found = std::ranges::find(hints, seen); found != hints.end())
            hints.erase(found);
    seenHintItems.clear();
    OnHintsChanged();
}

int UnlockHintsController::UnseenItemsCount(UnlockHintMenu menu, const std::string& category,
                                            const std::string& itemId) const {
    if (itemId.empty()) return UnseenItemsCount(menu, category);
    if (!saveGame) return 0;
    return static_cast<int>(
        std::ranges::count(saveGame->unlockHints, UnlockHintItem{menu, category, itemId}));
}

int UnlockHintsController::UnseenItemsCount(UnlockHintMenu menu,
                                            const std::string& category) const {
    if (!saveGame) return 0;
    return static_cast<int>(std::ranges::count_if(saveGame->unlockHints, [&](const auto& hint) {
        return hint.menu == menu && hint.category == category;
    }));
}

int UnlockHintsController::UnseenItemsCount(UnlockHintMenu menu) const {
    const auto sum = [&](const auto& categories) {
        int count = 0;
        for (const char* category : categories) count += UnseenItemsCount(menu, category);
        return count;
    };
    switch (menu) {
    case UnlockHintMenu::Shop: return sum(ShopCategories);
    case UnlockHintMenu::AvatarDesigner: return sum(AvatarCategories);
    case UnlockHintMenu::Mastery: return sum(MasteryCategories);
    // Titles have no list of categories; a single category count covers the menu.
    case UnlockHintMenu::PlayerTitles: return UnseenItemsCount(menu, "");
    }
    Log::Error("Not implemented for: {}", EnumName(menu));
    return 0;
}

bool UnlockHintsController::HasDailyFreeBundleHint() const {
    if (!saveGame) return false;
    // Compares the start of the id, so ids that continue after the prefix match too, whatever
    // their menu or category.
    return std::ranges::any_of(saveGame->unlockHints, [](const UnlockHintItem& hint) {
        return hint.itemId.starts_with(DailyFreeBundlePrefix);
    });
}

void UnlockHintsController::FixedTick() {
    // Returning here leaves timeLastCheck alone, so once the system time becomes valid an overdue
    // check runs on the next tick.
    if (!saveGame || !VuskDateTime::IsSystemTimeValid()) return;
    if (Time::Real() - timeLastCheck <= CheckInterval) return;
    timeLastCheck = Time::Real();
    CheckNewUnits();
}

void UnlockHintsController::CheckNewUnits() {
    for (const UnitsData& unit : gameConfig->units) {
        if (!buildingTools->HasBuiltBuilding(unit.buildingtype) || !unitTools->IsUnlocked(unit))
            continue;
        // Remembers the units that have had their hint, even after it was seen and removed.
        // AddUnlockHint compares against current hints only, so without this list a unit would get
        // its badge back at the next check.
        auto& hinted = saveGame->newUnitUnlocks;
        if (std::ranges::find(hinted, unit.unitname) != hinted.end()) continue;
        hinted.push_back(unit.unitname);
        AddUnlockHint(UnlockHintMenu::Shop, "Units", unit.unitname);
    }
}

}  // namespace vusk
