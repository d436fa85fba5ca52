#pragma once

#include "platform/engine/Inject.h"
#include "ui/kit/ComponentWithPressState.h"

namespace vusk {

class GameConfig;
class LevelStars;
class VuskImage;
class VuskText;

/// A unit type's picture and name, framed in its service's colour.
class UnitDisplay : public ComponentWithPressState {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::string& UnitName() const { return unitName; }
    /// The empty name shows no unit.
    void SetUnitName(std::string value);
    void SetLevel(int level);

protected:
    /// An override calls this.
    virtual void UpdateUI();

    Inject<GameConfig> gameConfig;

private:
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    /// Anything with a `color`.
    TEMPLATE_FIELD(QQuickItem*, imageFrame);
    TEMPLATE_OPTION(VuskText*, textUnitName);
    TEMPLATE_OPTION(LevelStars*, levelStars);

    std::string unitName;
};

}  // namespace vusk
