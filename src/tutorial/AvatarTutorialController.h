#pragma once

#include "tutorial/AbstractTutorialController.h"

namespace vusk {

NAMED_ENUM(AvatarTutorialTask, _1_ClickEditProfile, _1_ClickEditNickname, _1_EnterUserName);

/// Has the player choose a name. It starts with the player's own profile.
class AvatarTutorialController final
    : public AbstractTutorialController<AvatarTutorialController, AvatarTutorialTask> {
public:
    AvatarTutorialController();

    std::string TutorialName() const override { return "ProfileTutorial"; }
    void TryStartTutorial();

private:
    bool& FinishedFlag() const override;
};

}  // namespace vusk
