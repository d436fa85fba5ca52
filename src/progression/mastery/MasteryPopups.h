#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class AudioController;
class GameConfig;
class PlayerTitleController;
class VuskButton;
class VuskImage;
class VuskText;

/// A popup that celebrates. Its sparkles run only while it is in front.
class MasteryCelebrationPopup : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// An override calls this.
    void Awake() override;

private:
    void FixedUpdate() override { particles->setVisible(IsVisible()); }

    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(QQuickItem*, particles);
};

/// Announces the player's new mastery level.
class PopupMasteryLevelUp : public MasteryCelebrationPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetNewDisplayLevel(std::int64_t value);

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskText*, textLevel);
};

/// Shows an avatar piece or a title that a milestone pays. A tap anywhere closes it.
class PopupMasteryRewardUnlocked : public MasteryCelebrationPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class RewardType { AvatarContent, PlayerTitle };
    Q_ENUM(RewardType)

    void SetAvatarItemId(const std::string& itemId);
    void SetPlayerTitleIndex(int index);

private:
    void Start() override;
    void ShowReward(RewardType type, std::string_view name, std::string_view sprite);

    Inject<AudioController> audioController;
    Inject<GameConfig> gameConfig;
    Inject<PlayerTitleController> playerTitleController;
    TEMPLATE_FIELD(VuskImage*, imagePreview);
    TEMPLATE_FIELD(VuskText*, textItemName);
    TEMPLATE_STATE(RewardType, rewardType);
};

/// Celebrates the end of a mastery set.
class PopupMasteryFinalMilestone : public MasteryCelebrationPopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
