#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class LevelStars;
class VuskImage;
class VuskText;
enum class BuildingType;

/// A building type's picture and name, with a level in stars.
class BuildingDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetBuildingType(BuildingType buildingType);
    void SetLevel(int level);

private:
    Inject<GameConfig> gameConfig;

    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_FIELD(VuskText*, buildingName);
    TEMPLATE_OPTION(LevelStars*, levelStars);
};

}  // namespace vusk
