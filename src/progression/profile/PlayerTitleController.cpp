/*
 * Answers which title the player wears and which are unlocked, and changes the worn one, using the
 * save game loaded last and the table of titles in the config. Item names tie the two together: a
 * title's index becomes the name under which the inventory holds it. Before a save game is loaded,
 * title 0 is worn and is the only one unlocked.
 */
#include "progression/profile/PlayerTitleController.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

void PlayerTitleController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

std::string PlayerTitleController::GetInventoryItemName(int index) {
    return fmt::format("PlayerTitle.{}", index);
}

bool PlayerTitleController::IsValidTitleId(std::string_view item) const {
    // Compares whole names built from the rows, so "PlayerTitle.03" does not match title 3.
    return std::ranges::any_of(gameConfig->GetTitlesData(), [item](const PlayerTitlesData* row) {
        return GetInventoryItemName(row->index) == item;
    });
}

bool PlayerTitleController::IsUnlocked(int index) const {
    return index == 0 ||
           (saveGame && saveGame->inventory.HasDurableItem(GetInventoryItemName(index)));
}

int PlayerTitleController::LocalPlayerTitlesIndex() const {
    return saveGame ? saveGame->playerTitleIndex : 0;
}

std::string PlayerTitleController::GetLocalPlayerTitle(QQuickItem* textTitle) const {
    return GetPlayerTitle(LocalPlayerTitlesIndex(), textTitle);
}

std::string PlayerTitleController::GetPlayerTitle(std::optional<int> index,
                                                  QQuickItem* textTitle) const {
    return VuskExtensions::Localize(gameConfig->FindTitleData(index.value_or(0)).title, "Titles",
                                    textTitle);
}

// Only the title's existence is checked here; that it is won is up to the caller, as in
// PlayerProfileTitleEntry's click handler. The event follows the save, and without a save game
// neither happens.
void PlayerTitleController::ChangePlayerTitle(int titleIndex) {
    if (!IsValidTitleId(GetInventoryItemName(titleIndex)))
        return Log::Error("Can not change player title - title index not found!");
    if (!saveGame) return;
    saveGame->playerTitleIndex = titleIndex;
    saveGameManager->Save({}, SaveTarget::LocalOnly);
    OnPlayerTitleChanged();
}

}  // namespace vusk
