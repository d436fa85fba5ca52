#pragma once

#include "tutorial/AbstractTutorialController.h"

namespace vusk {

/// Save games depend on the order.
NAMED_ENUM(MasteryTutorial2Task, _1_LookAtActiveMasteryChallenges, _1_ClaimFirstMasteryChallenge,
           _1_InfoUnlockMasteryRewards, _1_ClaimFirstMasteryReward);

/// Has the player claim a first challenge and a first reward. It starts with the mastery screen.
class MasteryTutorial2Controller final
    : public AbstractTutorialController<MasteryTutorial2Controller, MasteryTutorial2Task> {
public:
    MasteryTutorial2Controller();

    std::string TutorialName() const override { return "TasksTutorial"; }
    void TryStartTutorial();

private:
    bool& FinishedFlag() const override;
    int* SavedStepIndex() const override;
    void OnAfterActivateStep(const TutorialStep& step) override;
};

}  // namespace vusk
