/*
 * Fills the pieces of an achievement's display from one tier of its ladder. Setting the
 * achievement triggers an update, which first chooses the tier and then passes it on to the texts,
 * the reward and the stars. The tier is either fixed by rewardIndex or follows the counter through
 * the controller, and it can be null, so each step that takes it copes with that.
 */
#include "progression/achievements/AbstractAchievementDisplay.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "progression/achievements/AchievementController.h"
#include "ui/currency/LevelStars.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void AchievementStarsDisplay::SetStarCount(int value) {
    starCount = value;
    UpdateUI();
}

void AchievementStarsDisplay::SetStarsDisplayed(int value) {
    starsDisplayed = value;
    UpdateUI();
}

void AchievementStarsDisplay::UpdateUI() {
    int index = 0;
    // The search also finds hidden stars, so a star hidden by an earlier update can come back.
    // With starCount 2 and starsDisplayed 3, the first two are on, the third is off and the rest
    // are hidden.
    for (OnOffDisplay* star : FindAllBelow<OnOffDisplay>(*this)) {
        star->SetIsOn(index < starCount);
        star->SetActive(index < starsDisplayed);
        ++index;
    }
}

void AbstractAchievementDisplay::SetAchievement(const Achievement& value) {
    // Keeps the address and no copy, so the achievement must outlive its use here.
    achievement = &value;
    UpdateUI();
}

void AbstractAchievementDisplay::UpdateUI() {
    const AchievementRewardsData* tier = ShownTier();
    ShowTexts(*textTitle, *textDescription, tier);
    ShowReward(tier);
    starsDisplay->SetStarsDisplayed(achievement->TierCount());
    // A fixed tier counts as reached: index 1 lights two stars, wherever the counter stands.
    starsDisplay->SetStarCount(rewardIndex ? *rewardIndex + 1
                                           : achievementController->GetStarCount(*achievement));
    imageIcon->SetSprite(gameConfig->achievementSprites.FindSprite(achievement->achievementTask));
}

const AchievementRewardsData* AbstractAchievementDisplay::ShownTier() const {
    if (rewardIndex) return achievement->FindTier(*rewardIndex);
    return ShowPreviousReward() ? achievementController->GetPreviousConfig(*achievement)
                                : achievementController->GetActiveConfig(*achievement);
}

void AbstractAchievementDisplay::ShowTexts(VuskText& title, VuskText& description,
                                           const AchievementRewardsData* tier) const {
    const std::string term = fmt::format("Achievements/{}", achievement->achievementTask);
    title.SetTerm(term);
    // The target both chooses the counted form of the description and fills its parameter; without
    // a tier it is 0.
    const std::int64_t target = tier ? tier->targetvalue : 0;
    description.SetTerm(VuskExtensions::CountedTerm(term + ".Description", target),
                        {{"TARGET_VALUE", std::to_string(target)}});
}

void AbstractAchievementDisplay::ShowReward(const AchievementRewardsData* tier) {
    rewardDisplay->SetActive(tier != nullptr);
    if (!tier) return;
    const bool isAvatarItem = tier->rewardtype == RewardType::AvatarItem;
    // An avatar item leaves the amounts empty and is shown by its count. Both values are set on
    // every update, so that a reward of the other kind does not linger from the tier before.
    CurrencyAmounts amounts;
    if (!isAvatarItem)
        amounts[ParseEnum<CurrencyType>(tier->id).value_or(CurrencyType::Coins)] = tier->value;
    rewardDisplay->SetAllRewards(std::move(amounts));
    rewardDisplay->SetAvatarRewardCount(isAvatarItem ? 1 : 0);
}

}  // namespace vusk

#include "moc_AbstractAchievementDisplay.cpp"
