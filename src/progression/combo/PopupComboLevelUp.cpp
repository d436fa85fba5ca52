/*
 * Plays a sound when the popup starts, and fills in the level text and bonus sprite.
 */
#include "progression/combo/PopupComboLevelUp.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "foundation/config/GameConfig.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupComboLevelUp::Start() {
    audioController->Play(Clips::ChallengeComplete);
}

void PopupComboLevelUp::SetLevel(int level) {
    // Level 0 is displayed as 1; the sprite lookup takes the level uncorrected.
    textLevel->SetParameterValue("LEVEL", std::to_string(level + 1));
    imageBonus->SetSprite(gameConfig->FindComboBonusSprite(level));
}

}  // namespace vusk

#include "moc_PopupComboLevelUp.cpp"
