#pragma once

#include "platform/engine/Inject.h"
#include "screens/stats/StatDisplayWithTime.h"

namespace vusk {

class BuildingUpgradeTools;
class VuskImage;
enum class BuildingType;
struct PlayerBuilding;

/// One parking lot of a building's figures.
class BuildingStatParking : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsUnlocked(bool value) { goUnlocked->setVisible(value); }

private:
    TEMPLATE_FIELD(QQuickItem*, goUnlocked);
};

/// A building's picture and level, with the parking lots that the level provides.
class BuildingStatDisplay : public StatDisplayWithTime {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(const PlayerBuilding* playerBuilding);
    /// Counted from 1, so also the number of lots.
    void SetLevel(int value) { Change(level, value); }
    void SetBuildingType(BuildingType value) { Change(buildingType, value); }

private:
    void UpdateUI() override;

    Inject<BuildingUpgradeTools> buildingUpgradeTools;

    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_FIELD(VuskText*, textLevel);
    /// Holds the lots, four to a line.
    TEMPLATE_FIELD(QQuickItem*, rectParkingLots);
    TEMPLATE_OPTION(int, sizeParkingLots1Line, 141);
    TEMPLATE_OPTION(int, sizeParkingLots2Lines, 280);

    int level = 1;
    BuildingType buildingType{};
};

}  // namespace vusk
