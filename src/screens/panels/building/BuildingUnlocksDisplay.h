#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class VuskImage;
enum class BuildingType;
enum class UnlockLevel;

/// One unit type that a building's levels unlock.
class BuildingStatUnlockUnit : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsLocked(bool value) { goLocked->setVisible(value); }
    void SetIsHighlighted(bool value) { goHighlighted->setVisible(value); }
    void SetUnitSprite(std::string_view sprite);

private:
    TEMPLATE_FIELD(QQuickItem*, goLocked);
    TEMPLATE_FIELD(QQuickItem*, goHighlighted);
    TEMPLATE_FIELD(VuskImage*, imageUnit);
};

/// The unit types of a building type, open up to an unlock level.
class BuildingUnlocksDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnlockLevel(UnlockLevel value);
    void SetBuildingType(BuildingType value);

private:
    void UpdateUI();

    Inject<GameConfig> gameConfig;

    TEMPLATE_LIST(BuildingStatUnlockUnit, statsUnlockUnits);

    UnlockLevel unlockLevel{};
    BuildingType buildingType{};
};

}  // namespace vusk
