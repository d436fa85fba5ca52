#pragma once

#include "progression/achievements/AbstractAchievementDisplay.h"
#include "progression/achievements/AchievementTask.h"
#include "progression/profile/ProfileSubView.h"

namespace vusk {

class FillBar;

/// An achievement's row on the profile: the way to its next tier, or another player's stars.
class ProfileAchievementDisplay : public AbstractAchievementDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlayerInfo(PlayerInfoRef value) { playerInfo = std::move(value); }
    bool IsViewingOtherPlayer() const { return playerInfo != nullptr; }
    void UpdateUI() override;

private:
    bool ShowPreviousReward() const override { return false; }
    void ShowProgress();
    void ShowOtherPlayer();

    TEMPLATE_FIELD(QQuickItem*, goProgress);
    TEMPLATE_FIELD(FillBar*, progressFill);
    TEMPLATE_FIELD(VuskText*, textProgress);
    TEMPLATE_FIELD(QQuickItem*, goReward);
    TEMPLATE_FIELD(QQuickItem*, goCompleted);
    TEMPLATE_FIELD(QColor, colorAchieved);
    TEMPLATE_FIELD(QColor, colorNotAchieved);
    TEMPLATE_FIELD(QQuickItem*, goOtherPlayer);
    TEMPLATE_FIELD(VuskText*, textTitleOther);
    TEMPLATE_FIELD(VuskText*, textDescriptionOther);

    PlayerInfoRef playerInfo;
};

/// The profile's first page: a row for each achievement. The rows are made when it is first seen.
class ProfileAchievements : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    ProfileViewState ViewState() const override { return ProfileViewState::MainAchievements; }
    void UpdateUI() override;

private:
    void OnEnable() override { UpdateUI(); }
    void Initialize();
    void UpdateRow(AchievementTask task);

    Inject<AchievementController> achievementController;
    TEMPLATE_FIELD(QQmlComponent*, rowTemplate);
    TEMPLATE_FIELD(QQuickItem*, content);

    std::vector<ProfileAchievementDisplay*> rows;
};

}  // namespace vusk
