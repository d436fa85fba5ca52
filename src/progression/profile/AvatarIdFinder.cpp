/*
 * Logs, on a click, the id of each configured piece whose sprite name starts with the typed text.
 */
#include "progression/profile/AvatarIdFinder.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void AvatarIdFinder::Awake() {
    buttonFind->AddOnClickListener(this, &AvatarIdFinder::Find);
}

void AvatarIdFinder::Find() {
    // For a sprite without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name
    // is compared.
    for (const AvatarLayerConfig& config : gameConfig->avatarsConfig.avatarLayerConfigs)
        for (const AvatarPiece& piece : config.parts)
            if (piece.sprite.substr(piece.sprite.rfind('/') + 1).starts_with(inputName->GetText()))
                Log::Info("id: {}", piece.id);
}

}  // namespace vusk

#include "moc_AvatarIdFinder.cpp"
