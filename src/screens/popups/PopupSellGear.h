#pragma once

#include <functional>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class BuildingOrUnitIcon;
class BuildingTools;
class MoneyRewardDisplay;
class SceneBuilding;
class SceneUnit;
class UnitTools;
class VuskButton;

/// Asks before a building or a unit is sold, and shows what the sale pays. It answers once, before
/// it hides; the caller sells.
class PopupSellGear : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Both may be empty.
    void SetCallbacks(std::function<void()> sell, std::function<void()> cancel);

protected:
    TEMPLATE_FIELD(MoneyRewardDisplay*, moneyDisplay);
    TEMPLATE_FIELD(BuildingOrUnitIcon*, buildingOrUnitIcon);

private:
    void Awake() override;
    void Answer(const std::function<void()>& callback);

    TEMPLATE_FIELD(VuskButton*, buttonSell);
    TEMPLATE_FIELD(VuskButton*, buttonCancel);

    std::function<void()> callbackSell;
    std::function<void()> callbackCancel;
};

/// The question before a building is sold.
class PopupSellBuilding : public PopupSellGear {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSceneBuilding(const SceneBuilding& sceneBuilding);

private:
    Inject<BuildingTools> buildingTools;
};

/// The question before a unit is sold.
class PopupSellUnit : public PopupSellGear {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSceneUnit(const SceneUnit& sceneUnit);

private:
    Inject<UnitTools> unitTools;
};

}  // namespace vusk
