/*
 * Fills the mastery celebration popups with their texts and pictures. Avatar pieces and titles
 * each look up their own name and sprite, then meet in ShowReward, which publishes the type and
 * sets both. The shared Awake connects the close button, so an override that skips it leaves that
 * button without its action.
 */
#include "progression/mastery/MasteryPopups.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Text.h"
#include "progression/profile/AvatarView.h"
#include "progression/profile/AvatarsConfig.h"
#include "progression/profile/PlayerTitleController.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void MasteryCelebrationPopup::Awake() {
    buttonClose->AddOnClickListener(this, [this] { Hide(); });
}

void PopupMasteryLevelUp::Awake() {
    MasteryCelebrationPopup::Awake();
    // Level 1 stands in until the caller sets the real one.
    SetNewDisplayLevel(1);
}

void PopupMasteryLevelUp::SetNewDisplayLevel(std::int64_t value) {
    textLevel->SetParameterValue("LEVEL", std::to_string(value));
}

void PopupMasteryRewardUnlocked::Start() {
    audioController->Play(Clips::ChallengeComplete);
}

void PopupMasteryRewardUnlocked::SetAvatarItemId(const std::string& itemId) {
    const auto layer = AvatarView::ParseAvatarLayer(itemId);
    // An id whose layer cannot be parsed, or a layer without a config, gives an empty sprite name,
    // while the translated item name is still shown.
    const AvatarLayerConfig* config =
        layer ? gameConfig->avatarsConfig.FindConfig(*layer) : nullptr;
    ShowReward(RewardType::AvatarContent, Localization::Translate("Shop/" + itemId),
               config ? config->FindPreviewSprite(itemId) : "");
}

void PopupMasteryRewardUnlocked::SetPlayerTitleIndex(int index) {
    ShowReward(RewardType::PlayerTitle, playerTitleController->GetPlayerTitle(index),
               gameConfig->playerTitlesConfig.FindSprite(index));
}

void PopupMasteryRewardUnlocked::ShowReward(RewardType type, std::string_view name,
                                            std::string_view sprite) {
    Publish(rewardType, type);
    textItemName->SetParameterValue("ITEM_NAME", Text::Trim(name));
    imagePreview->SetSprite(sprite);
}

}  // namespace vusk

#include "moc_MasteryPopups.cpp"
