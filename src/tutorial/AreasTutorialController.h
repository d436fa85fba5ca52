#pragma once

#include "tutorial/AbstractTutorialController.h"

namespace vusk {

class PlayAreasController;
class TutorialInteractionController;

NAMED_ENUM(AreasTutorialTask, _1_OpenAreasManager, _1_ClickButtonPurchaseArea,
           _1_OutroInstructions1, _1_OutroInstructions2, _1_OutroInstructions3);

/// Shows where another play area is bought. It starts when the player can first afford one.
class AreasTutorialController final
    : public AbstractTutorialController<AreasTutorialController, AreasTutorialTask> {
public:
    AreasTutorialController();

    std::string TutorialName() const override { return "AreasTutorial"; }
    void TryStartTutorial();

private:
    bool& FinishedFlag() const override;
    void OnAfterActivateStep(const TutorialStep& step) override;

    Inject<PlayAreasController> playAreasController;
    Inject<TutorialInteractionController> tutorialInteractionController;
};

}  // namespace vusk
