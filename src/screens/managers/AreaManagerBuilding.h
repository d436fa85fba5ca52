#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class BuildingTools;
class CostDisplay;
class GameConfig;
class GameController;
class PlayAreasController;
class TicketsCostsDisplay;
class VuskButton;
class VuskImage;
class VuskText;

enum class BuildingType;

/// How many buildings of one type stand in an area, and how many of their lots are taken.
class AreaManagerBuilding : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetBuildingType(BuildingType value);
    void SetPlayArea(int playArea);

private:
    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskImage*, iconBuilding);
    TEMPLATE_FIELD(VuskText*, textBuildingsInArea);
    TEMPLATE_FIELD(VuskText*, textFreeParkingInArea);
    TEMPLATE_FIELD(QQuickItem*, goNoFreeParking);

    BuildingType buildingType{};
};

/// The price of the selected area's next building, with the button that leads to the shop.
class AreaManagerBuildingCosts : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Selects that area everywhere.
    void SetSelectedPlayArea(int playArea);

private:
    void Awake() override;

    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    TEMPLATE_FIELD(VuskButton*, buttonBuyNew);
    TEMPLATE_FIELD(CostDisplay*, coinsCostDisplay);
    TEMPLATE_OPTION(TicketsCostsDisplay*, ticketsCostsDisplay);
};

}  // namespace vusk
