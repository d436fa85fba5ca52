#pragma once

#include "screens/managers/AbstractManagerContent.h"

namespace vusk {

class AreaManagerBuilding;
class AreaManagerBuildingCosts;
class BuildingTools;
class CoroutineRunner;
class FillBar;
class GridController;
class OperationsController;
class PopupHelper;
class VuskButton;
class VuskText;

/// The manager's tab about the selected area: its size, its buildings, and the way to another one.
class ManagerContentAreas : public AbstractManagerContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnTabMenuAwake() override;
    void OnEnter() override;
    void OnUpdateUIArea() override;

    /// Opens the shop's page that sells a new area. It works while the manager is closed, too.
    void OnButtonPurchaseNewArea();

private:
    void OnButtonJumpTo();
    void OnButtonRenameArea();
    void OnButtonInfo();
    void ShowAreaSize();

    Inject<BuildingTools> buildingTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GridController> gridController;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;
    TEMPLATE_FIELD(VuskText*, textAreaName);
    TEMPLATE_FIELD(VuskButton*, buttonJumpTo);
    TEMPLATE_FIELD(VuskButton*, buttonRenameArea);
    TEMPLATE_FIELD(VuskButton*, buttonInfo);
    TEMPLATE_FIELD(VuskButton*, buttonPurchaseNewArea);
    /// One for each type that the shop sells.
    TEMPLATE_LIST(AreaManagerBuilding, buildings);
    TEMPLATE_FIELD(VuskText*, textAreaSize);    // Its term takes "CELL_COUNT".
    TEMPLATE_FIELD(VuskText*, textSpawnSpeed);  // Its term takes "SPAWN_SPEED".
    TEMPLATE_FIELD(FillBar*, progressAreaSize);
    TEMPLATE_FIELD(QQuickItem*, infoBubble);
    TEMPLATE_OPTION(double, infoBubbleDisplayTime, 3);
    TEMPLATE_FIELD(AreaManagerBuildingCosts*, areaManagerBuildingCosts);

    RoutineHandle hideInfoBubble;
};

}  // namespace vusk
