#pragma once

#include "screens/panels/AbstractSceneCommands.h"

namespace vusk {

class FillBar;
class HotspotCanvasController;
class HotspotsController;
class MoneyRewardDisplay;
class OnOffDisplay;
class OperationsController;
class SceneHotspot;
class VuskText;
struct HotspotsData;
struct PlayerHotspot;
enum class BuildingType;

/// The badge of one service in the hotspot panel, lit when the hotspot needs that service.
class HotspotBuildingDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    BuildingType GetBuildingType() const;
    bool IsNeededBy(const HotspotsData* data) const;
    void SetHotspotsData(const HotspotsData* data);

private:
    /// Its name, such as "Hospital".
    TEMPLATE_FIELD(QString, buildingType);
    TEMPLATE_FIELD(OnOffDisplay*, onOffDisplay);
};

/// The panel of an unfinished hotspot: how far it has come, whom it needs and what it pays.
class HotspotCommands : public AbstractSceneCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void SetSceneHotspot(SceneHotspot* value);

private:
    SceneObject* GetSceneObject() const override;
    void InvokeDismiss() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPlayerHotspot(std::shared_ptr<PlayerHotspot> value);
    void UpdateUI();

    Inject<HotspotCanvasController> hotspotCanvasController;
    Inject<HotspotsController> hotspotsController;
    Inject<OperationsController> operationsController;

    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(FillBar*, imageProgress);
    TEMPLATE_FIELD(VuskText*, textProgress);
    TEMPLATE_LIST(HotspotBuildingDisplay, buildingDisplays);

    Handle<SceneHotspot> sceneHotspot;
    std::shared_ptr<PlayerHotspot> playerHotspot;
};

}  // namespace vusk
