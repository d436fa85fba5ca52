#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AchievementController;
class GameConfig;
class MoneyRewardDisplay;
class VuskImage;
class VuskText;
struct Achievement;
struct AchievementRewardsData;

/// A row of stars, one for each tier. The stars are the on/off displays inside it.
class AchievementStarsDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int StarCount() const { return starCount; }
    void SetStarCount(int value);
    int StarsDisplayed() const { return starsDisplayed; }
    void SetStarsDisplayed(int value);

private:
    void UpdateUI();

    int starCount = 0;
    int starsDisplayed = 5;
};

/// Shows one tier of an achievement: its texts, icon, stars and reward.
class AbstractAchievementDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds can be shown.")

public:
    const Achievement* GetAchievement() const { return achievement; }
    void SetAchievement(const Achievement& value);
    /// Needs an achievement.
    virtual void UpdateUI();

protected:
    /// Whether the counter's tier is the last one reached, and not the next.
    virtual bool ShowPreviousReward() const = 0;
    void ShowTexts(VuskText& title, VuskText& description,
                   const AchievementRewardsData* tier) const;

    Inject<AchievementController> achievementController;
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(AchievementStarsDisplay*, starsDisplay);
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    const Achievement* achievement = nullptr;
    /// The tier to show; without one it follows the counter.
    std::optional<int> rewardIndex;

private:
    const AchievementRewardsData* ShownTier() const;
    void ShowReward(const AchievementRewardsData* tier);

    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
};

}  // namespace vusk
