/*
 * Declares a tab page whose category follows from a template option, so one class serves both the
 * daily and the weekly challenges.
 */
#pragma once

#include <QQmlComponent>

#include "foundation/config/tables/TableEnums.h"
#include "ui/kit/TabMenuContent.h"

namespace vusk {

class ChallengesTimeLeftDisplay;
class ISaveGameManager;
class MasteryChallengeItem;
class MasteryController;

/// The page with one category's three challenges.
class MasteryContentChallenges : public TabMenuContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnTabMenuAwake() override;
    void OnEnter() override { UpdateUI(); }
    bool IsLoading() const { return isLoading; }

private:
    MasteryCategory Category() const {
        return isWeekly ? MasteryCategory::Weekly : MasteryCategory::Daily;
    }
    void FollowController();
    void SetIsLoading(MasteryCategory category, bool value);
    void UpdateUI();

    Inject<ISaveGameManager> saveGameManager;
    Inject<MasteryController> masteryController;
    TEMPLATE_OPTION(bool, isWeekly);
    TEMPLATE_FIELD(QQmlComponent*, itemTemplate);
    TEMPLATE_FIELD(QQuickItem*, goLoading);
    TEMPLATE_FIELD(ChallengesTimeLeftDisplay*, timeLeftDisplay);

    // The index is the challenge's slot, so this list must not be reordered; sorting for the
    // screen works on a copy.
    std::vector<MasteryChallengeItem*> challengeItems;
    // Follows this category's events even while the page is hidden, so the overlay is right when
    // it is entered.
    bool isLoading = false;
};

}  // namespace vusk
