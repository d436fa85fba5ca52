#pragma once

#include "ui/popups/PopupWithCollectReward.h"

namespace vusk {

class AnimationCanvas;

/// Hands out a bonus between two chapters of the main tutorial.
class PopupTutorialReward : public PopupWithCollectReward {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsCollected() const { return isCollected; }

private:
    void Collect() override;

    Inject<AnimationCanvas> animationCanvas;
};

}  // namespace vusk
