#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/records/BuildingType.h"

namespace vusk {

class GameConfig;
class VuskImage;

/// Shows one of two looks.
class OnOffDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsOn() const { return IsVisibleSelf(*goOn); }
    void SetIsOn(bool value);

private:
    TEMPLATE_FIELD(QQuickItem*, goOn);
    TEMPLATE_OPTION(QQuickItem*, goOff);
};

/// One whose lit look can be tinted.
class OnOffImageDisplay : public OnOffDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetColorOn(Color value);

private:
    TEMPLATE_OPTION(VuskImage*, imageOn);
};

/// A level as a row of stars, lit in a service's colour. The stars are the displays inside it.
class LevelStars : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int Count() const { return count; }
    void SetCount(int value);
    BuildingType GetBuildingType() const { return buildingType; }
    void SetBuildingType(BuildingType value);

private:
    void UpdateUI();

    Inject<GameConfig> gameConfig;

    int count = 0;
    BuildingType buildingType{};
};

}  // namespace vusk
