#include "core/scenes/VuskTitleLoadingScreen.h"

#include "backend/account/IPlayerManager.h"
#include "core/startup/LoadApp.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Localization.h"

namespace vusk {

Handle<VuskTitleLoadingScreen>& VuskTitleLoadingScreen::Instance() {
    return PerGame<Handle<VuskTitleLoadingScreen>>();
}

void VuskTitleLoadingScreen::Awake() {
    Instance() = this;
    // The save game that names the player's language is loaded after the login.
    Localization::OnLanguageChanged().Subscribe(this, &VuskTitleLoadingScreen::ShowPlayerId);
    // Asking for LoadApp now would make it before the scene loader that it needs is awake. The
    // inbox is delivered first thing in the next frame, so no login is missed.
    Engine::Current().GetInbox()->Post(Guard(this, [this] {
        loadApp->OnPlayerLoggedIn.Subscribe(this, &VuskTitleLoadingScreen::OnPlayerLoggedIn);
    }));
}

void VuskTitleLoadingScreen::OnPlayerLoggedIn() {
    playerId = playerManager->PlayerMasterId();
    ShowPlayerId();
}

void VuskTitleLoadingScreen::ShowPlayerId() {
    if (playerId.empty()) return;
    Publish(textPlayerId,
            ToQt(Localization::Translate("Settings/PlayerId", {{"PLAYER_ID", playerId}})));
}

}  // namespace vusk

#include "moc_VuskTitleLoadingScreen.cpp"
