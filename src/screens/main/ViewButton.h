#pragma once

#include "ui/kit/VuskButton.h"

namespace vusk {

class NavigationGraph;
class TutorialInteractionController;

/// A button of the map screen that opens another view. It obeys that view's tutorial lock, and a
/// tutorial's arrow can point at it.
class ViewButton : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Target { Shop, Settings, Avatar, Mastery, Manager, Highscores, CheatMenu };
    Q_ENUM(Target)

    /// For other listeners of its click, which should do nothing either.
    bool IsLocked() const;

private:
    void Awake() override;
    void OnClick() override;

    Inject<NavigationGraph> navigationGraph;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(Target, opens);
};

}  // namespace vusk
