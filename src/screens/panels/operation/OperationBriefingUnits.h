#pragma once

#include "platform/engine/Event.h"
#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class CoroutineRunner;
class GameConfig;
class GameController;
class OperationBriefingUnit;
class OperationCanvasController;
class ProgressionOpsController;
class UnitTools;
struct PlayerUnit;
struct UnitsData;

/// The units that an idle operation needs, a slot for each. A tap on a slot lets the player pick
/// such a unit on the map, or leads to where it can be bought.
class OperationBriefingUnits : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxUnitsCount = 9;
    static constexpr int UnitRowsCount = 3;

    void UpdateUI() override;
    /// Locks the slots of the types that the operation's area lacks.
    void UpdateUILockedUnits();
    void OpenShopForUnit(const UnitsData* unitData);

    OperationCommandsType opCommandsType = OperationCommandsType::Basic;
    Event<const OperationBriefingUnit&> OnClickLockedUnit;

private:
    void OnInitialize() override;
    void OnEnable() override;
    void LayOutSlots();
    void LockProgressionSlots();
    void UpdateUIIdle();
    void OnClickBriefingUnit(const OperationBriefingUnit& slot);
    void SelectSentUnit(const PlayerUnit& unit);
    void AskForUnit(const OperationBriefingUnit& slot);
    /// Also when the panel has closed by then.
    void NextFrame(std::function<void()> action);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<OperationCanvasController> operationCanvasController;
    Inject<ProgressionOpsController> progressionOpsController;
    Inject<UnitTools> unitTools;

    TEMPLATE_LIST(OperationBriefingUnit, briefingUnits);
    TEMPLATE_LIST(QQuickItem, briefingRows);
};

}  // namespace vusk
