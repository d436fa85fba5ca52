#include "core/scenes/VuskTitleLoadingScreen.h"

#include "backend/account/IPlayerManager.h"
#include "core/startup/LoadApp.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"

namespace vusk {

Handle<VuskTitleLoadingScreen>& VuskTitleLoadingScreen::Instance() {
    return PerGame<Handle<VuskTitleLoadingScreen>>();
}

void VuskTitleLoadingScreen::Awake() {
    Instance() = this;
    // Asking for LoadApp now would make it before the scene loader that it needs is awake. The
    // inbox is delivered first thing in the next frame, so no login is missed.
    Engine::Current().GetInbox()->Post(Guard(this, [this] {
        loadApp->OnPlayerLoggedIn.Subscribe(this, &VuskTitleLoadingScreen::OnPlayerLoggedIn);
    }));
}

void VuskTitleLoadingScreen::OnPlayerLoggedIn() {
    Publish(textPlayerId, ToQt("Player Id: " + playerManager->PlayerMasterId()));
}

}  // namespace vusk

#include "moc_VuskTitleLoadingScreen.cpp"
