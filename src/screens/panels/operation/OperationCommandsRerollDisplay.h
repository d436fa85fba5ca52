/*
 * Declares a panel component for rerolling an operation, with its confirm bubble and one confirm
 * button for a price and another for a free reroll. It reads the operation kind from a public
 * field and hooks into enabling and disabling as well as UpdateUI.
 */
#pragma once

#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class Fingers;
class GameController;
class ProgressionOpsController;
class VuskButton;
class VuskButtonWithCost;

/// The button that swaps an idle operation for another, and the bubble in which the player confirms
/// the price.
class OperationCommandsRerollDisplay : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI() override;
    bool HasRerollMenu() const;
    /// In emeralds.
    std::int64_t GetNextRerollCost() const;

    // A plain field: writing it refreshes nothing by itself. IsProgOp reads it afresh on each
    // call, so no copy can go stale.
    OperationCommandsType opCommandsType = OperationCommandsType::Basic;

private:
    bool IsProgOp() const { return opCommandsType == OperationCommandsType::ProgOp; }
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowOverlayNextFrame();
    void OnReroll();

    Inject<Fingers> fingers;
    Inject<GameController> gameController;
    Inject<ProgressionOpsController> progressionOpsController;

    // Unlike the fields below, a template may leave this one out, so check it for null before use.
    TEMPLATE_OPTION(QQuickItem*, rectContentReroll);
    TEMPLATE_FIELD(QQuickItem*, goOverlayConfirmReroll);
    TEMPLATE_FIELD(QQuickItem*, goRerollIconEM);
    TEMPLATE_FIELD(VuskButton*, buttonReroll);
    TEMPLATE_FIELD(VuskButtonWithCost*, buttonConfirmRerollWithEM);
    TEMPLATE_FIELD(VuskButton*, buttonConfirmRerollForFree);
};

}  // namespace vusk
