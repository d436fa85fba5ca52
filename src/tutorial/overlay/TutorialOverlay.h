#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Vectors.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

class ITutorialController;
class PopupHelper;
class Stage;
class TutorialMapPlacementMarker;
class UISnapTo;
struct TutorialStep;
enum class SnapTargetId;

/// What a tutorial lays over the game: the guide's card, an arrow and a hand that shows gestures.
/// Only the steps that go on with a tap take any input.
class TutorialOverlay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Without a term there is no card.
    void ShowStep(const TutorialStep& step, std::string_view term);
    void SetTerm(std::string_view term);
    void SetIsVisible(bool value) { canvas->setVisible(value); }
    /// It lasts until the next step.
    void ShowPlacementMarker(Vector2d coords);

    ITutorialController* tutorial = nullptr;

signals:
    void stepShown();

private:
    void Update() override;
    void AimAt(SnapTargetId targetId);
    bool CanPointAt(SnapTargetId targetId) const;

    Inject<PopupHelper> popupHelper;
    Inject<Stage> stage;

    TEMPLATE_FIELD(QQuickItem*, canvas);
    TEMPLATE_FIELD(VuskText*, bubbleText);
    TEMPLATE_FIELD(UISnapTo*, pointer);
    TEMPLATE_FIELD(TutorialMapPlacementMarker*, placementMarker);
    TEMPLATE_STATE(bool, hasText);
    TEMPLATE_STATE(bool, isTextContinue);
    TEMPLATE_STATE(bool, isAbovePopups);
    // The names of a `TutorialTextStyle` and a `TutorialGesture`.
    TEMPLATE_STATE(QString, textStyle);
    TEMPLATE_STATE(QString, gesture);
    std::vector<SnapTargetId> targetIds;
};

/// A button on a tutorial's overlay that completes the active step.
class VuskButtonCompleteTutorialStep : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnClick() override;
};

}  // namespace vusk
