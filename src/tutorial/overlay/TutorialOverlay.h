#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Vectors.h"
#include "tutorial/overlay/ArrowPlacement.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

class ITutorialController;
class PopupHelper;
class Stage;
class TutorialMapPlacementMarker;
class UISnapTarget;
class UISnapTo;
struct TutorialStep;
enum class SnapTargetId;

/// What a tutorial lays over the game: the guide's card, an arrow and a hand that shows gestures.
/// Only the steps that go on with a tap take any input.
/// Where a rectangle in an item's own coordinates lies on the overlay's canvas.
QRectF CanvasRectOf(const QQuickItem& item, const QRectF& local);
/// The part of a text item that its letters cover, in the item's own coordinates.
QRectF LettersOf(const QQuickItem& item);
/// A button, a tab or a slot to tap, which shows a face of its own; not a bare touch area over a
/// name, which shows nothing but the name.
bool IsControl(const QQuickItem& item);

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
    void LateUpdate() override;
    void AimAt(SnapTargetId targetId);
    bool CanPointAt(SnapTargetId targetId) const;
    /// Puts the arrow beside its target, and tells the card what to keep clear of.
    void Arrange();
    /// The texts and controls that an arrow beside that target would hide.
    std::vector<ArrowObstacle> FindObstacles(const UISnapTarget& target) const;

    Inject<PopupHelper> popupHelper;
    Inject<Stage> stage;

    TEMPLATE_FIELD(QQuickItem*, canvas);
    TEMPLATE_FIELD(VuskText*, bubbleText);
    TEMPLATE_FIELD(UISnapTo*, pointer);
    TEMPLATE_FIELD(TutorialMapPlacementMarker*, placementMarker);
    TEMPLATE_STATE(bool, hasText);
    TEMPLATE_STATE(bool, isTextContinue);
    // The names of a `TutorialTextStyle` and a `TutorialGesture`.
    TEMPLATE_STATE(QString, textStyle);
    TEMPLATE_STATE(QString, gesture);
    // The name of an `ArrowSide`, and where the arrow's tip is from the middle of its target.
    TEMPLATE_STATE(QString, arrowSide, "Above");
    TEMPLATE_STATE(QPointF, arrowTip);
    /// What the card must not cover, on the canvas: the target with its arrow, the step's other
    /// targets and what is marked to be kept clear.
    TEMPLATE_STATE(QVariantList, keepClear);
    std::vector<SnapTargetId> targetIds;
    std::optional<ArrowPlacement> arrowPlacement;
    std::vector<ArrowObstacle> obstacles;
    QRectF obstaclesFor;
    int framesToLookAgain = 0;
};

/// A button on a tutorial's overlay that completes the active step.
class VuskButtonCompleteTutorialStep : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnClick() override;
};

}  // namespace vusk
