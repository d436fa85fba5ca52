#pragma once

#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class DOPunchScale;
class EmergencyBonusController;
class GameConfig;
class GameController;
class RadialFill;
class VuskText;

/// A fraction as whole percent, halves to even.
int ToBonusPercent(float modifier);

/// One arrow of the emergency bonus's ring.
class EmergencyBonusDisplayArrow : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

/// An operation's emergency bonus as a ring that runs out clockwise: a marker with the present
/// bonus, separators between the tiers and slowly turning arrows. These pieces are placed around
/// the origin of their parent, which the template puts in the ring's middle.
class EmergencyBonusTimer : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI() override;

private:
    void OnEnable() override;
    void Start() override;
    void CreateArrows();
    void PlaceSeparators();

    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;

    TEMPLATE_FIELD(double, ringRadius);
    TEMPLATE_FIELD(QQuickItem*, rectEmergencyBonusArrows);
    TEMPLATE_FIELD(QQmlComponent*, arrowTemplate);
    TEMPLATE_FIELD(RadialFill*, imageEmergencyBonusTimer);
    TEMPLATE_FIELD(QQuickItem*, rectEmergencyBonusMarker);
    TEMPLATE_LIST(QQuickItem, emergencyBonusSegments);
    TEMPLATE_OPTION(VuskText*, textMarkerBonus);
    /// Counter-clockwise.
    TEMPLATE_OPTION(double, arrowsRotationDegreePerSecond, -10);
    TEMPLATE_OPTION(double, arrowScale, 1);
};

}  // namespace vusk
