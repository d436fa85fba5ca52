/*
 * Fills the panel of one operation and reacts to what happens to that operation while the panel is
 * enabled. SetSceneOperation is the entry point: it stores the scene object, hands its record to
 * the child displays, then draws the pin and category. Events from the operation controllers
 * refresh the bonus items, close the panel when the operation is destroyed, or swap it for the
 * reward popup when it finishes. Closing goes through OperationCanvasController, so its hide event
 * is raised as well.
 */
#include "screens/panels/operation/OperationCommands.h"

#include <QDateTime>
#include <QLocale>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "screens/main/MainViewMode.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "screens/panels/operation/OperationBriefingUnits.h"
#include "screens/panels/operation/OperationCanvasController.h"
#include "screens/panels/operation/OperationCommandsRerollDisplay.h"
#include "screens/panels/operation/OperationDisplays.h"
#include "screens/panels/operation/OverlayProgressionUnitRequirement.h"
#include "screens/widgets/EmergencyBonusTimer.h"
#include "state/records/PlayerOperation.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/operations/OperationsController.h"
#include "world/operations/ProgressionOpsController.h"
#include "world/operations/SceneOperation.h"

namespace vusk {

namespace {

void SetAllActive(const QList<QQuickItem*>& items, bool value) {
    for (QQuickItem* item : items) item->setVisible(value);
}

}  // namespace

// The base class handles the location; this adds the category's picture. An empty sprite name
// hides the image, so no picture of a former category stays behind.
void OperationCommandsPin::Initialize(bool isFallbackLocation, Vector2d coords,
                                      const std::optional<std::string>& streetName,
                                      OperationCategory category, SceneObject* target) {
    CommandsPin::Initialize(isFallbackLocation, coords, streetName, target);
    const std::string sprite = gameConfig->operationSprites.FindSprite(category);
    pinImage->SetSprite(sprite);
    pinImage->SetActive(!sprite.empty());
}

// The pattern fixes the order of day, month and year, and the culture supplies the month's name.
// The time follows the culture's own short format, with seconds dropped beforehand.
void OperationCommands::SetCallerDetails(DateTime localTime, VuskText* locaParams) {
    if (!locaParams) return;
    const QLocale culture(QString::fromStdString(Inject<Device>()->CultureName()));
    const QDate date(localTime.Year(), localTime.Month(), localTime.Day());
    const QTime time(localTime.Hour(), localTime.Minute());
    locaParams->SetParameterValue("DATE", culture.toString(date, u"dd-MMM-yyyy").toStdString());
    locaParams->SetParameterValue("TIME",
                                  culture.toString(time, QLocale::ShortFormat).toStdString());
}

void OperationCommands::Awake() {
    buttonCollectReward->AddOnClickListener(this, &OperationCommands::OnButtonCollectReward);
    operationBriefingUnits->OnClickLockedUnit.Subscribe(this,
                                                        &OperationCommands::OnClickLockedUnit);
}

// The children keep their own copy of the type because they branch on it when they redraw, so set
// it before an operation is handed over. OperationCanvas does this in Awake.
void OperationCommands::SetOpCommandsType(OperationCommandsType type) {
    opCommandsType = type;
    operationBriefingUnits->opCommandsType = type;
    if (operationCommandsRerollDisplay) operationCommandsRerollDisplay->opCommandsType = type;
}

// The controllers announce events for any operation, so each handler compares the record with the
// one shown here. Whatever is subscribed here has to be unsubscribed in OnDisable; the
// subscriptions made in Awake stay while the panel is hidden.
void OperationCommands::OnEnable() {
    AbstractSceneCommands::OnEnable();
    const auto listen = [this](OperationsController::OperationEvent& event,
                               void (OperationCommands::*react)()) {
        event.Subscribe(this, [this, react](const std::shared_ptr<PlayerOperation>& op) {
            if (op == playerOperation) (this->*react)();
        });
    };
    listen(operationsController->OnEmergencyBonusTimeUp,
           &OperationCommands::UpdateUIEmergencyBonusGOs);
    listen(operationsController->OnDestroyOperation, &OperationCommands::InvokeDismiss);
    listen(progressionOpsController->OnDestroyOperation, &OperationCommands::InvokeDismiss);
    listen(operationsController->OnOperationFinished, &OperationCommands::OnOperationFinished);
    if (overlayProgressionUnitRequirement) overlayProgressionUnitRequirement->Dismiss();
}

void OperationCommands::OnDisable() {
    AbstractSceneCommands::OnDisable();
    operationsController->OnEmergencyBonusTimeUp.Unsubscribe(this);
    operationsController->OnDestroyOperation.Unsubscribe(this);
    progressionOpsController->OnDestroyOperation.Unsubscribe(this);
    operationsController->OnOperationFinished.Unsubscribe(this);
}

void OperationCommands::Show() {
    AbstractSceneCommands::Show();
    ChangeMainViewMode(MainViewMode::OperationCommands);
}

void OperationCommands::InvokeDismiss() {
    operationCanvasController->Dismiss();
}

SceneObject* OperationCommands::GetSceneObject() const {
    return sceneOperation;
}

bool OperationCommands::IsZoomEnabled() const {
    return AbstractSceneCommands::IsZoomEnabled() && !isAnalyzed;
}

void OperationCommands::SetSceneOperation(SceneOperation* value) {
    sceneOperation = value;
    SetPlayerOperation(value ? value->playerOperation : nullptr);
    SetSceneObjectTransparent();
    UpdateUI();
}

// Null is passed on to the first group, so those children drop the former operation and its
// subscriptions. The steps after the null check read the record. Optional children that a panel's
// template lacks are skipped by handTo.
void OperationCommands::SetPlayerOperation(const std::shared_ptr<PlayerOperation>& value) {
    const auto handTo = [&value](std::initializer_list<OperationCommandsComponent*> components) {
        for (OperationCommandsComponent* component : components)
            if (component) component->SetPlayerOperation(value);
    };
    playerOperation = value;
    handTo({idleRewardDisplay, finishedRewardDisplay, operationProgressDisplay,
            operationBriefingUnits});
    // This runs for null too, so GetOpDuration has to accept it.
    textIdleDuration->SetText(
        VuskExtensions::ToTimeString(gameController->GetOpDuration(value.get())));
    if (!value) return;

    SetCallerDetails(value->spawnTimeUtc.ToLocal(Time::DeviceUtcOffset()), paramsTextCallerDetails);
    OperationsController::SetLocalizedTitle(value.get(), *textDescription);
    SetAllActive(gosHighPrio, value->isPrio);
    UpdateUIEmergencyBonusGOs();
    handTo({operationDespawnTimer, emergencyBonusTimer, operationCommandsRerollDisplay,
            overlayProgressionUnitRequirement});
}

void OperationCommands::UpdateUI() {
    if (!playerOperation) return;
    const PlayerOperation& op = *playerOperation;
    const OperationCategory category = GetOperationCategory();
    // Panels may carry either kind of pin. Only OperationCommandsPin takes the category; a plain
    // pin gets the location alone.
    if (auto* pin = qobject_cast<OperationCommandsPin*>(commandsPin))
        pin->Initialize(op.IsFallbackLocation(), op.coords, op.streetName, category,
                        sceneOperation);
    else commandsPin->Initialize(op.IsFallbackLocation(), op.coords, op.streetName, sceneOperation);
    if (imageOpType) imageOpType->SetSprite(gameConfig->operationSprites.FindSprite(category));
    Publish(categoryName, QString::fromStdString(EnumName(category)));
}

// Falls back to Fire with a warning if there is no operation or it has no data, so callers get a
// usable category in either case.
OperationCategory OperationCommands::GetOperationCategory() const {
    if (!playerOperation) Log::Warning("PlayerOperation == null. Failed to find op category");
    else if (const OperationsData* data = playerOperation->GetData())
        return data->operationcategory;
    else Log::Warning("data == null. Failed to find op category");
    return OperationCategory::Fire;
}

// Needs a current operation. A running bonus shows the first group, and an expired one switches to
// the second. An operation without a bonus shows the second group if it is ordinary; a priority or
// progression operation without a bonus shows neither.
void OperationCommands::UpdateUIEmergencyBonusGOs() {
    const PlayerOperation& op = *playerOperation;
    const bool isExpired = op.hasEmergencyBonus && emergencyBonusController->IsRewardTimeUp(op);
    const bool isOrdinary =
        !op.isPrio && !op.hasEmergencyBonus && !operationsController->IsProgressionOp(op);
    SetAllActive(gosEmergencyBonus, op.hasEmergencyBonus && !isExpired);
    SetAllActive(gosNoEmergencyBonus, isExpired || isOrdinary);
}

// Looks up the scene object first, since the popup needs it. If none is found, the panel stays
// open and the error names the operation's guid.
void OperationCommands::OnOperationFinished() {
    SceneOperation* finished = gameController->FindSceneOperation(playerOperation.get());
    if (!finished) {
        Log::Error("Failed to find scene operation related to op with guid. {}",
                   playerOperation->guid);
        return;
    }
    InvokeDismiss();
    popupHelper->ShowCollectOpReward(*finished);
}

void OperationCommands::OnButtonCollectReward() {
    // The handle may have gone empty while the panel was open, and the reward can be collected
    // only from a finished operation.
    if (sceneOperation && sceneOperation->IsFinished()) sceneOperation->CollectReward();
}

void OperationCommands::OnClickLockedUnit(const OperationBriefingUnit& briefingUnit) {
    OverlayProgressionUnitRequirement* overlay = overlayProgressionUnitRequirement;
    // Only the progression panel explains a locked slot. On other panels, or where the template
    // has no overlay, the tap has no effect.
    if (opCommandsType != OperationCommandsType::ProgOp || !playerOperation || !overlay) return;
    // Opened anew, it outlasts the lift of this tap also when it was open for another slot.
    overlay->Dismiss();
    overlay->SetUnitData(gameConfig->FindUnitData(briefingUnit.UnitName()));
    overlay->SetActive(true);
    // The slot supplies the point on the canvas, so the overlay appears at the slot that was
    // tapped.
    overlay->SetPosition(briefingUnit.PositionRequirements());
}

}  // namespace vusk

#include "moc_OperationCommands.cpp"
