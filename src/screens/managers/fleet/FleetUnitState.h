#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskText;
struct PlayerUnit;

enum class PlayerUnitState;

/// A symbol for what a unit is doing. One under construction has none.
class FleetUnitStateDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value);

private:
    void OnEnable() override;
    void UpdateUI();

    /// The name of the unit's `PlayerUnitState`; empty while there is nothing to show.
    TEMPLATE_STATE(QString, unitState);

    std::shared_ptr<PlayerUnit> playerUnit;
};

/// Says for a moment what a unit is doing.
class FleetUnitStateBubble : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the bubble.
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value);
    void Show();

private:
    QString StateTerm() const;

    TEMPLATE_FIELD(VuskText*, textBubble);
    TEMPLATE_OPTION(double, bubbleDisplayTime, 2);
    // Terms.
    TEMPLATE_FIELD(QString, textStateIdle);
    TEMPLATE_FIELD(QString, textStatePatrol);
    TEMPLATE_FIELD(QString, textStateMoveToOp);
    TEMPLATE_FIELD(QString, textStateWorkAtOp);
    TEMPLATE_FIELD(QString, textStateMoveFromOp);

    std::shared_ptr<PlayerUnit> playerUnit;
    RoutineHandle hideBubble;
};

}  // namespace vusk
