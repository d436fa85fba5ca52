#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Pressable.h"

namespace vusk {

class GameConfig;
class GameController;
class LevelStars;
class UnitSpeedDisplay;
class UnitStrengthDisplay;
class VuskButton;
class VuskImage;
class VuskText;

/// A collector's card of a unit type, dark until the player owns one.
class AbstractFleetCard : public Pressable {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const std::string& UnitName() const { return unitName; }
    void SetUnitName(std::string value);
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);

protected:
    /// An override calls this.
    virtual void UpdateUI();

    Inject<GameConfig> gameConfig;

private:
    TEMPLATE_FIELD(VuskImage*, imageUnit);
    TEMPLATE_FIELD(VuskText*, textUnitName);
    TEMPLATE_STATE(bool, isLocked);
    /// That of its service.
    TEMPLATE_STATE(QColor, unitColor, Qt::gray);

    std::string unitName;
};

/// A card of the fleet's grid.
class FleetCardSmall : public AbstractFleetCard {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<FleetCardSmall&> OnClick;

private:
    void Awake() override;
};

/// A card of the carousel, with the type's level and figures. It leaves drags to the carousel.
class FleetCard : public AbstractFleetCard {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Counted from 0.
    void SetUnitLevel(int value);
    void SetCardGradientAngle(double degrees);
    /// Of its middle, within its parent.
    double PositionX() const { return x() + width() / 2; }
    void SetPositionX(double value) { setX(value - width() / 2); }
    void TranslateX(double distance) { setX(x() + distance); }

    Event<> OnButtonClose;

private:
    void Awake() override;
    void UpdateUI() override;

    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(LevelStars*, levelStars);
    TEMPLATE_FIELD(UnitStrengthDisplay*, unitStrengthDisplay);
    TEMPLATE_FIELD(UnitSpeedDisplay*, unitSpeedDisplay);
    TEMPLATE_STATE(double, gradientAngle);

    int unitLevel = 0;
};

}  // namespace vusk
