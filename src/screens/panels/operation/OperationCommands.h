#pragma once

#include "platform/base/DateTime.h"
#include "screens/panels/AbstractSceneCommands.h"
#include "screens/panels/CommandsPin.h"
#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class EmergencyBonusController;
class EmergencyBonusTimer;
class GameConfig;
class OperationBriefingUnit;
class OperationBriefingUnits;
class OperationCanvasController;
class OperationCommandsRerollDisplay;
class OperationDespawnTimer;
class OperationProgressDisplay;
class OperationRewardDisplay;
class OverlayProgressionUnitRequirement;
class PopupHelper;
class ProgressionOpsController;
class SceneOperation;
class VuskImage;
enum class OperationCategory;

/// The street pin of an operation, with the picture of its category.
class OperationCommandsPin : public CommandsPin {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(bool isFallbackLocation, Vector2d coords,
                    const std::optional<std::string>& streetName, OperationCategory category,
                    SceneObject* target);

private:
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskImage*, pinImage);
};

/// The panel of one operation: what has happened, what it pays and which units it needs. From here
/// the player sends them.
class OperationCommands : public AbstractSceneCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Fills the text's "DATE" and "TIME" in the device's culture. The text may be null.
    static void SetCallerDetails(DateTime localTime, VuskText* locaParams);

    void Show() override;
    void SetOpCommandsType(OperationCommandsType type);
    void SetSceneOperation(SceneOperation* value);
    /// An operation that the player has looked at before neither zooms the map nor undoes a zoom.
    void SetIsAnalyzed(bool value) { isAnalyzed = value; }
    OperationCategory GetOperationCategory() const;

private:
    SceneObject* GetSceneObject() const override;
    bool IsZoomEnabled() const override;
    void InvokeDismiss() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPlayerOperation(const std::shared_ptr<PlayerOperation>& value);
    void UpdateUI();
    void UpdateUIEmergencyBonusGOs();
    void OnOperationFinished();
    void OnButtonCollectReward();
    void OnClickLockedUnit(const OperationBriefingUnit& briefingUnit);

    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<GameConfig> gameConfig;
    Inject<OperationCanvasController> operationCanvasController;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;
    Inject<ProgressionOpsController> progressionOpsController;

    TEMPLATE_LIST(QQuickItem, gosHighPrio);
    TEMPLATE_LIST(QQuickItem, gosEmergencyBonus);
    TEMPLATE_LIST(QQuickItem, gosNoEmergencyBonus);
    TEMPLATE_FIELD(VuskText*, textIdleDuration);
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(OperationRewardDisplay*, idleRewardDisplay);
    TEMPLATE_FIELD(OperationRewardDisplay*, finishedRewardDisplay);
    TEMPLATE_FIELD(OperationProgressDisplay*, operationProgressDisplay);
    TEMPLATE_FIELD(OperationBriefingUnits*, operationBriefingUnits);
    TEMPLATE_FIELD(VuskButton*, buttonCollectReward);
    TEMPLATE_OPTION(VuskText*, paramsTextCallerDetails);
    TEMPLATE_OPTION(OperationDespawnTimer*, operationDespawnTimer);
    TEMPLATE_OPTION(EmergencyBonusTimer*, emergencyBonusTimer);
    TEMPLATE_OPTION(OperationCommandsRerollDisplay*, operationCommandsRerollDisplay);
    TEMPLATE_OPTION(OverlayProgressionUnitRequirement*, overlayProgressionUnitRequirement);
    TEMPLATE_OPTION(VuskImage*, imageOpType);
    /// The name of the operation's category, which gives the panel its colour.
    TEMPLATE_STATE(QString, categoryName);

    OperationCommandsType opCommandsType = OperationCommandsType::Basic;
    Handle<SceneOperation> sceneOperation;
    std::shared_ptr<PlayerOperation> playerOperation;
    bool isAnalyzed = false;
};

}  // namespace vusk
