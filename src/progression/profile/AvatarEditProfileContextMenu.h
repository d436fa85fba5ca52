#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class Fingers;
class TutorialInteractionController;

/// The menu that drops from the profile's edit button. A finger lifted anywhere closes it.
class AvatarEditProfileContextMenu : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void ToggleShowDismiss();
    void Show();
    void Dismiss(bool withAnimation);

private:
    void OnDisable() override { Dismiss(false); }
    Routine ListenOnceThisTapIsOver();
    Tween Slide(double from, double to);

    Inject<Fingers> fingers;
    Inject<TutorialInteractionController> tutorialInteractionController;
    TEMPLATE_FIELD(QQuickItem*, animationContainer);

    TweenHandle slide;
};

}  // namespace vusk
