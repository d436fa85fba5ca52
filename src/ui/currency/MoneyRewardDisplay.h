/*
 * Holds the contents of a reward row and redraws it whenever one of them is set. The setters pass
 * through Change, which stores the value and calls UpdateUI, so callers need no separate refresh.
 * UpdateUI hands the coins to ShowCoins and the avatar piece to ShowAvatarReward.
 */
#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/Costs.h"

namespace vusk {

class CostDisplay;
class GameConfig;
class IconWithAmount;

/// A reward or a price as a row: an entry for each currency in it, and for an avatar piece, a title
/// and a bonus. The currencies' entries are the cost displays inside it. Every setter redraws the
/// row.
class MoneyRewardDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    const CurrencyAmounts& AllRewards() const { return allRewards; }
    void SetAllRewards(CurrencyAmounts value) { Change(allRewards, std::move(value)); }
    bool HasAvatarReward() const { return hasAvatarReward; }
    void SetHasAvatarReward(bool value) { Change(hasAvatarReward, value); }
    const std::optional<CurrencyWithAmount>& BonusReward() const { return bonusReward; }
    // An empty optional hides the bonus entry.
    void SetBonusReward(std::optional<CurrencyWithAmount> value) {
        Change(bonusReward, std::move(value));
    }
    bool IsCoinsX5() const { return isCoinsX5; }
    // Toggles the goCoinsX5 item and chooses between the two coin colours.
    void SetIsCoinsX5(bool value) { Change(isCoinsX5, value); }
    int AvatarRewardCount() const { return avatarRewardCount; }
    void SetAvatarRewardCount(int value) { Change(avatarRewardCount, value); }
    const std::vector<std::string>& AvatarRewards() const { return avatarRewards; }
    // Only the first name is drawn. The number beside it comes from SetAvatarRewardCount.
    void SetAvatarRewards(std::vector<std::string> value) {
        Change(avatarRewards, std::move(value));
    }
    int PlayerTitleRewardCount() const { return playerTitleRewardCount; }
    void SetPlayerTitleRewardCount(int value) { Change(playerTitleRewardCount, value); }
    std::int64_t EmergencyBonusCoins() const { return emergencyBonusCoins; }
    // Only a value above 0 counts as a bonus.
    void SetEmergencyBonusCoins(std::int64_t value) { Change(emergencyBonusCoins, value); }
    bool IsEmergencyBonusMergedIntoCoins() const { return isEmergencyBonusMergedIntoCoins; }
    // Decides whether the bonus is added to the coin number or written after it; without a bonus
    // it changes nothing.
    void SetIsEmergencyBonusMergedIntoCoins(bool value) {
        Change(isEmergencyBonusMergedIntoCoins, value);
    }

private:
    // Does not compare old and new, so three setters in a row draw three times, and the last
    // redraw sees all three values. T is deduced from both arguments, so the value must have
    // exactly the member's type.
    template <class T>
    void Change(T& member, T value) {
        member = std::move(value);
        UpdateUI();
    }

    // Draws once without a setter, so that entries with nothing to show are hidden from the start.
    void Awake() override { UpdateUI(); }
    void UpdateUI();
    void ShowCoins(CostDisplay& display, std::int64_t coins);
    void ShowAvatarReward();

    Inject<GameConfig> gameConfig;
    TEMPLATE_OPTION(IconWithAmount*, avatarRewardDisplay);
    TEMPLATE_OPTION(IconWithAmount*, playerTitleRewardDisplay);
    TEMPLATE_OPTION(IconWithAmount*, bonusRewardDisplay);
    TEMPLATE_OPTION(QQuickItem*, goCoinsX5);
    TEMPLATE_OPTION(QColor, colorCoinsX5);
    /// Without one the coins keep the colour that says whether they are affordable.
    TEMPLATE_OPTION(QColor, colorCoinsNormal);
    // UpdateUI clears it at the first currency without an entry, so later redraws do not repeat
    // the message.
    TEMPLATE_OPTION(bool, debugLogMissingDisplayError);

    CurrencyAmounts allRewards;
    bool hasAvatarReward = false;
    std::optional<CurrencyWithAmount> bonusReward;
    bool isCoinsX5 = false;
    int avatarRewardCount = 0;
    std::vector<std::string> avatarRewards;
    int playerTitleRewardCount = 0;
    std::int64_t emergencyBonusCoins = 0;
    bool isEmergencyBonusMergedIntoCoins = false;
};

}  // namespace vusk
