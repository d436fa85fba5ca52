#include "core/scenes/VuskTitleLoadingScreen.h"

#include "backend/account/IPlayerManager.h"
#include "platform/base/Text.h"

namespace vusk {

Handle<VuskTitleLoadingScreen>& VuskTitleLoadingScreen::Instance() {
    return PerGame<Handle<VuskTitleLoadingScreen>>();
}

void VuskTitleLoadingScreen::Awake() {
    Instance() = this;
    // Placeholder: does not listen to LoadApp yet.
}

void VuskTitleLoadingScreen::OnPlayerLoggedIn() {
    Publish(textPlayerId, ToQt("Player Id: " + playerManager->PlayerMasterId()));
}

}  // namespace vusk

#include "moc_VuskTitleLoadingScreen.cpp"
