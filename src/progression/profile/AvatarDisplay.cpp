/*
 * Paints an avatar's layer pictures and VIP badge from values kept in the widget: the setters
 * store what they are given and repaint through UpdateUI. For the local player, Follow ties those
 * values to the loaded save game, so a change of the avatar there flows through SetAvatar into the
 * pictures.
 */
#include "progression/profile/AvatarDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void AvatarDisplay::Awake() {
    UpdateUI();
    if (!isOwnAvatar) return;
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &AvatarDisplay::Follow);
    gameController->OnVIPChanged.Subscribe(this, [this] { SetIsVIP(gameController->IsVIP()); });
    // The save game may have been loaded before this widget woke, and the event alone would miss
    // it.
    if (gameController->GetSaveGame()) Follow(gameController->GetSaveGame());
}

void AvatarDisplay::OnEnable() {
    if (saveGame) SetAvatar(saveGame->avatar);
}

void AvatarDisplay::FixedUpdate() {
    if (isOwnAvatar && hasVIPTimeLeftDisplay && isVIP)
        textVIPTimeLeft->SetText(
            VuskExtensions::ToTimeUtcLeftStringShort(gameController->VIPEndTime()));
}

void AvatarDisplay::Follow(const std::shared_ptr<SaveGame>& loaded) {
    // Without this, changes to the replaced save game would still repaint the display.
    if (saveGame) saveGame->avatar.OnChange.Unsubscribe(this);
    saveGame = loaded;
    saveGame->avatar.OnChange.Subscribe(this, [this] { SetAvatar(saveGame->avatar); });
    isVIP = gameController->IsVIP();
    SetAvatar(saveGame->avatar);
}

void AvatarDisplay::SetAvatar(const AvatarSaveData& value) {
    avatar = value;
    UpdateUI();
}

void AvatarDisplay::SetIsVIP(bool value) {
    isVIP = value;
    UpdateUI();
}

void AvatarDisplay::UpdateUI() {
    vipBadge->setVisible(isVIP);
    textVIPTimeLeft->SetActive(hasVIPTimeLeftDisplay && isVIP);
    // The badge is set even before an avatar is known; the part images wait for one.
    if (!avatar) return;
    for (AvatarPartImage* image : FindAllBelow<AvatarPartImage>(*this)) {
        const auto layer = image->Layer();
        const auto* config = layer ? gameConfig->avatarsConfig.FindConfig(*layer) : nullptr;
        // A layer name that does not parse, or a layer without a config, leaves its image with no
        // sprite.
        image->SetSprite(config ? config->FindSprite(avatar->Get(*layer)) : "");
    }
}

}  // namespace vusk

#include "moc_AvatarDisplay.cpp"
