/*
 * Offers random player names and hands a confirmed name to the player manager, then saves the game
 * locally. An unchanged name and an answered request share one ending, which completes the
 * tutorial task and reports the result.
 */
#include "screens/naming/PopupSetUserName.h"

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "screens/naming/RandomNames.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/TutorialTasks.h"

namespace vusk {

std::string WidgetSetUserName::GetNextRandom() const {
    return RandomNames::GetRandomUserName();
}

void WidgetSetUserName::RequestConfirm(const std::string& text, Done callback) {
    // Holds its own copy of the callback, since the answer can come after this method has
    // returned.
    const auto finish = [callback](bool success) {
        TutorialTasks::Complete(AvatarTutorialTask::_1_EnterUserName);
        callback(success);
    };
    if (text == gameController->PlayerName()) {
        Log::Info("The same name was typed. Not submitting it.");
        return finish(true);
    }
    // The name is saved also when the popup has been closed in the meantime.
    playerManager->SetPlayerName(text, [finish, &saves = *saveGameManager](bool success) {
        finish(success);
        saves.Save({}, SaveTarget::LocalOnly);
    });
}

}  // namespace vusk

#include "moc_PopupSetUserName.cpp"
