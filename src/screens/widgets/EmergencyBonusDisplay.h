#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class EmergencyBonusController;
class FillBar;
class GameConfig;
class GameController;
class VuskText;
struct PlayerOperation;

/// One tier's stretch of the emergency bonus's bar.
class EmergencyBonusSegment : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int Index() const { return index; }
    void SetIndex(int value);
    bool HasPercentageDisplay() const { return hasPercentageDisplay; }
    void SetHasPercentageDisplay(bool value);

private:
    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<GameConfig> gameConfig;

    TEMPLATE_FIELD(VuskText*, textBonus);
    /// Its share of the bar, in percent.
    TEMPLATE_STATE(double, flexibleWidth);

    int index = 0;
    bool hasPercentageDisplay = false;
};

/// An operation's emergency bonus as a bar that runs out to the left, with a marker for the present
/// bonus and the tiers that are still to come.
class EmergencyBonusDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::shared_ptr<PlayerOperation>& GetPlayerOperation() const { return playerOperation; }
    void SetPlayerOperation(std::shared_ptr<PlayerOperation> value) {
        playerOperation = std::move(value);
    }

private:
    void Start() override;
    void FixedUpdate() override;

    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<GameController> gameController;

    TEMPLATE_FIELD(FillBar*, imageProgress);
    TEMPLATE_LIST(EmergencyBonusSegment, bonusSegments);
    // The marker and its anchors share a parent.
    TEMPLATE_FIELD(QQuickItem*, rectMarkerAnchorLeft);
    TEMPLATE_FIELD(QQuickItem*, rectMarkerAnchorRight);
    TEMPLATE_FIELD(QQuickItem*, rectMarker);
    TEMPLATE_FIELD(VuskText*, textMarkerBonus);

    std::shared_ptr<PlayerOperation> playerOperation;
};

}  // namespace vusk
