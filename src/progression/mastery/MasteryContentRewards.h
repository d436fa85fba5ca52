#pragma once

#include <QQmlComponent>

#include "ui/kit/TabMenuContent.h"

namespace vusk {

class FillBar;
class HighscoreController;
class MasteryController;
class MasteryMilestoneDisplay;
class PopupHelper;
class VuskText;

/// The page with the reward track: the player's challenge points along the milestones of the active
/// set, which stand at even distances.
class MasteryContentRewards : public TabMenuContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnTabMenuAwake() override;
    void OnEnter() override;
    bool IsLoading() const { return isLoading; }
    /// How much of the track is filled, from 0 to 1.
    double GetProgress() const;

private:
    MasteryMilestoneDisplay* CreateDisplay(QQmlComponent& component);
    MasteryMilestoneDisplay* GetDisplay(int index);
    void SetIsLoading(bool value);
    void UpdateUI();
    void PlaceDisplays();
    void PlaceOnTrack(QQuickItem& item, double share) const;
    void CentreOn(const QQuickItem& item);
    void SkipImpossibleTutorialStep();

    void OnClaimReward(int index);
    void OnBeforeClaimMilestone(int index);
    void OnAfterClaimMilestone();

    Inject<HighscoreController> highscoreController;
    Inject<MasteryController> masteryController;
    Inject<PopupHelper> popupHelper;
    TEMPLATE_FIELD(FillBar*, imageProgress);
    // The tip and both markers are children of `layoutGroup`, as the displays become.
    TEMPLATE_FIELD(QQuickItem*, progressTip);
    TEMPLATE_FIELD(QQuickItem*, progressStart);
    TEMPLATE_FIELD(QQuickItem*, progressEnd);
    TEMPLATE_FIELD(QQmlComponent*, milestoneTemplate);
    TEMPLATE_FIELD(QQmlComponent*, finalMilestoneTemplate);
    TEMPLATE_FIELD(QQuickItem*, goLoading);
    TEMPLATE_FIELD(VuskText*, textDebugCP);
    TEMPLATE_STATE(int, milestonesCount, 1);

    std::vector<MasteryMilestoneDisplay*> displays;
    MasteryMilestoneDisplay* finalDisplay = nullptr;
    std::int64_t playerLevelBeforeClaim = 0;
    bool isLoading = false;
};

}  // namespace vusk
