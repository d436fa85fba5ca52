#pragma once

#include "backend/shop/HowShopWasEntered.h"
#include "platform/engine/Event.h"
#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class BuildingDisplay;
class BuildingTools;
class CoroutineRunner;
class Fingers;
class GameConfig;
class GameController;
class PlayAreasController;
class UnitDisplay;
class UnitTools;
class UnitUpgradeTools;
class VuskButton;
struct UnitsData;
enum class BuildingType;

/// A bubble that says what the player lacks to send a unit, the building or the unit itself, and
/// leads to it in the shop. The next lift of a finger closes it. Its origin is the bubble's tip.
class OverlayProgressionUnitRequirement : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    const UnitsData* UnitData() const { return unitData; }
    void SetUnitData(const UnitsData* value);
    BuildingType GetBuildingType() const;
    /// A finished one stands in the selected play area.
    bool HasRequiredBuilding() const;

    /// On the canvas, and within its parent.
    void SetPosition(QPointF onCanvas);
    void SetAnchoredPosition(QPointF value) { setPosition(value); }
    void Dismiss() { SetActive(false); }
    void GoToShop();
    void UpdateUI() override {}

    HowShopWasEntered shopReason = HowShopWasEntered::PopupOperationProgressionUnitClick;
    bool goToShopOnButtonClick = true;
    Event<> OnButtonShopClicked;

private:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ListenFromNextFrame();

    Inject<BuildingTools> buildingTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<Fingers> fingers;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    TEMPLATE_FIELD(VuskButton*, buttonShop);
    TEMPLATE_FIELD(BuildingDisplay*, buildingDisplay);
    TEMPLATE_FIELD(UnitDisplay*, unitDisplay);
    TEMPLATE_LIST(QQuickItem, imagesFrame);

    const UnitsData* unitData = nullptr;
    std::string unitName;
};

}  // namespace vusk
