/*
 * Declares a widget that shares ownership of one operation and redraws the changing parts of its
 * display from a routine started in OnEnable.
 */
#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class EmergencyBonusTimer;
class FillBar;
class GameConfig;
class OperationDespawnTimer;
class ProgressionOpsController;
class UnitTools;
class VuskImage;
struct PlayerOperation;

/// A small copy of an operation's label on the map, which follows its state.
class OperationsManagerOpLabel : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    // Ten refreshes a second. The list entry around the label polls at this rate too.
    static constexpr double RefreshSeconds = 0.1;

    /// May be null.
    void SetPlayerOperation(std::shared_ptr<PlayerOperation> value);

private:
    void OnEnable() override;

    // Needs a non-null playerOperation, as do the three methods below. The routine does not call
    // this one.
    void UpdateUILabelDots();
    void UpdateUIState();
    void UpdateUIProgress();
    bool ShowEmergencyBonus() const;

    Inject<GameConfig> gameConfig;
    Inject<ProgressionOpsController> progressionOpsController;
    Inject<UnitTools> unitTools;
    TEMPLATE_FIELD(VuskImage*, icon);
    /// Holds the `OpLabelDot`s.
    TEMPLATE_FIELD(QQuickItem*, goDots);
    TEMPLATE_FIELD(OperationDespawnTimer*, operationDespawnTimer);
    // Follows isPrio even before the operation is analyzed, unlike prioMarker.
    TEMPLATE_FIELD(QQuickItem*, containerPrio);
    TEMPLATE_FIELD(QQuickItem*, prioMarker);
    TEMPLATE_FIELD(QQuickItem*, markerNotAnalyzed);
    TEMPLATE_FIELD(QQuickItem*, markerProgressionOp);
    TEMPLATE_FIELD(EmergencyBonusTimer*, emergencyBonus);
    TEMPLATE_FIELD(FillBar*, imageOperationProgress);
    TEMPLATE_STATE(bool, hasPrioRing);

    // Null while the entry is pooled; the routine then does nothing.
    std::shared_ptr<PlayerOperation> playerOperation;
};

}  // namespace vusk
