#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "screens/stats/StatDisplayWithTime.h"

namespace vusk {

class GameController;
class LevelStars;
class UnitUpgradeTools;
class VuskImage;
struct UnitsData;

/// How fast a unit works, as a percentage.
class UnitStrengthDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 1 is 100 %.
    void SetStrength(double strength);

private:
    TEMPLATE_FIELD(VuskText*, textStrength);
};

/// How fast a unit travels, in the player's units of measure.
class UnitSpeedDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float KmToMile = 0.6213712F;
    static constexpr float SquareKmToSquareMile = 0.3861F;

    void SetSpeed(float kilometersPerHour);

private:
    Inject<GameController> gameController;

    TEMPLATE_FIELD(VuskText*, textSpeed);
    TEMPLATE_FIELD(VuskText*, textSpeedUnits);
};

/// A unit type's picture, level, strength and speed.
class UnitStatDisplay : public StatDisplayWithTime {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the type as it is in that area now.
    void Set(const UnitsData& data, int playArea);

    /// Counted from 1.
    void SetLevel(int value) { Change(level, value); }
    void SetStrength(double value) { Change(strength, value); }
    void SetSpeed(float value) { Change(speed, value); }
    void SetSprite(std::string value) { Change(sprite, std::move(value)); }
    /// Shows with the next redraw.
    void SetUnitsData(const UnitsData* value) { unitsData = value; }

private:
    void UpdateUI() override;

    Inject<GameController> gameController;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    TEMPLATE_FIELD(VuskImage*, unitIcon);
    TEMPLATE_FIELD(VuskText*, textLevel);
    TEMPLATE_FIELD(UnitStrengthDisplay*, unitStrengthDisplay);
    TEMPLATE_FIELD(UnitSpeedDisplay*, unitSpeedDisplay);
    TEMPLATE_LIST(QQuickItem, unitColorElements);
    TEMPLATE_OPTION(VuskText*, textUnitTypeName);
    TEMPLATE_OPTION(LevelStars*, levelStars);

    int level = 1;
    double strength = 1;
    float speed = 0;
    std::string sprite;
    const UnitsData* unitsData = nullptr;
};

}  // namespace vusk
