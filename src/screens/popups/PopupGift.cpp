/*
 * Shows a gift's place and a rolled reward, pays the reward out on a button press and then removes
 * the gift. Init has to run first, since it stores the gift whose record the texts are read from.
 * Collect pays and hides, while the removal hangs on the hide animation, so it also happens when
 * nothing was collected.
 */
#include "screens/popups/PopupGift.h"

#include "backend/rewards/IRewardsController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "services/rating/RateAppCondition.h"
#include "services/rating/RateAppControllerSimple.h"
#include "state/records/PlayerGift.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "world/gifts/GiftController.h"
#include "world/gifts/SceneGift.h"

namespace vusk {

void PopupGift::Awake() {
    buttonCollectReward->AddOnClickListener(this, &PopupGift::Collect);
}

void PopupGift::Init(SceneGift& gift) {
    sceneGift = &gift;
    // Each call of Init rolls anew, so a second call would replace the reward on show.
    SetReward(giftController->RollReward());
    UpdateTexts();
}

void PopupGift::SetReward(std::optional<CurrencyWithAmount> value) {
    // An empty value clears the stored reward but leaves the icon and the amount as they were.
    reward = value;
    if (!reward) return;
    imageRewardType->SetSprite(gameConfig->currencySprites.FindSprite(reward->currency));
    textRewardAmount->SetText(std::to_string(reward->amount));
}

void PopupGift::UpdateTexts() {
    using VuskExtensions::Localize;
    const PlayerGift& gift = *sceneGift->playerGift;
    const LocationRewardsData* row = gameConfig->FindGiftData(gift.id);
    if (headerText) {
        // A missing or blank name falls back to the place type of the table row, and without a row
        // the header is emptied.
        if (gift.name && !Text::IsBlank(*gift.name)) headerText->SetText(*gift.name);
        else headerText->SetText(row ? Localize(EnumName(row->poitype), "POITypes") : "");
    }
    if (infoText)
        infoText->SetText(row ? Localize(fmt::format("REWARD_TITLE_{}", row->id), "LocationRewards")
                              : "");
}

void PopupGift::Collect() {
    // Disabled before paying, so that a second press during the hide animation cannot pay again.
    buttonCollectReward->SetButtonInteractable(false);
    if (reward) {
        const CurrencyAmounts amounts{{reward->currency, reward->amount}};
        rewardsController->CollectLocationGiftReward(amounts);
        animationCanvas->Currency(amounts, animationCanvas->GetAnchoredPosition(*imageRewardType),
                                  false);
    } else {
        Log::Error("Gift Reward == null. Cannot give gift.");
    }
    Hide();
}

void PopupGift::OnHideAnimationStarted() {
    VuskPopup::OnHideAnimationStarted();
    if (!sceneGift) return;
    // The label has to be read before Destroy, because the balloons are removed by its position.
    if (const AbstractVuskLabel* label = sceneGift->Label())
        animationCanvas->DespawnGiftBalloons(label->AnchoredPosition());
    giftController->Destroy(sceneGift);
}

void PopupGift::OnHideFinished() {
    VuskPopup::OnHideFinished();
    rateAppControllerSimple->Trigger(RateAppCondition::GiftPopupClosed);
}

}  // namespace vusk

#include "moc_PopupGift.cpp"
