/*
 * Keeps the panels both as named fields, from which a mode picks its own, and as one list for what
 * is done to them alike. Other classes reach some panels through the accessors to set callbacks
 * and button states. Which panels are visible is decided in ChangeViewMode alone.
 */
#pragma once

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AbstractMainViewCommands;
class BuildingCommands;
class BuildingUpgradeCommands;
class GameController;
class PatrolCommands;
class PlaceAreasCommands;
class PlayAreaCommands;
class PurchaseCommands;
class UnitCommands;
class VerifyPlacementCommands;
enum class MainViewMode;

/// The command bar of the map screen. It holds every bottom panel, knows which of them each mode
/// shows, and slides them in and out.
class MainViewCommands : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void ChangeViewMode(MainViewMode mode);

    // The accessors dereference without a check, so the panel fields must be filled before the
    // first use.
    PatrolCommands& Patrol() const { return *patrolCommands; }
    PlaceAreasCommands& PlaceAreas() const { return *placeAreasCommands; }
    PurchaseCommands& Purchase() const { return *purchaseCommands; }
    VerifyPlacementCommands& VerifyPlacement() const { return *verifyPlacementCommands; }

private:
    void Awake() override;
    void Start() override;

    void OnBeforeSetActive(bool value, AbstractMainViewCommands& panel);

    Inject<GameController> gameController;

    TEMPLATE_FIELD(PatrolCommands*, patrolCommands);
    TEMPLATE_FIELD(PurchaseCommands*, purchaseCommands);
    TEMPLATE_FIELD(PlayAreaCommands*, playAreaCommands);
    TEMPLATE_FIELD(UnitCommands*, unitCommands);
    TEMPLATE_FIELD(BuildingCommands*, buildingCommands);
    TEMPLATE_FIELD(BuildingUpgradeCommands*, buildingUpgradeCommands);
    TEMPLATE_FIELD(PlaceAreasCommands*, placeAreasCommands);
    TEMPLATE_FIELD(VerifyPlacementCommands*, verifyPlacementCommands);

    // Filled in Awake with the panels found below this widget, and empty until then.
    std::vector<AbstractMainViewCommands*> commands;
    // Serves both directions, sliding in as well as out.
    AnimationCurve fadeInCurve{{0, 0, 2, 2}, {1, 1}};
};

}  // namespace vusk
