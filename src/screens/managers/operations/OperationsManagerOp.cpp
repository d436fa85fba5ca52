/*
 * Shows one operation as a list entry and acts on its two buttons. SetPlayerOperation looks up the
 * address once and passes the operation on to the label, while the repeated UpdateUI swaps the
 * jump button and label for the reward button and icon once the state is Finished. Both button
 * handlers open the main view and leave their last step to a delayed call, which must not rely on
 * playerOperation still being set.
 */
#include "screens/managers/operations/OperationsManagerOp.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "map/location/LocationHelper.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "screens/managers/MapJumps.h"
#include "screens/managers/operations/OperationsManagerOpLabel.h"
#include "screens/panels/Repeat.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerOperation.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/SceneOperation.h"

namespace vusk {

void OperationsManagerOp::Awake() {
    buttonJumpTo->AddOnClickListener(this, &OperationsManagerOp::OnButtonJumpTo);
    buttonCollectReward->AddOnClickListener(this, &OperationsManagerOp::OnButtonCollectReward);
}

void OperationsManagerOp::OnEnable() {
    // Nothing here listens for a change of state, so it is polled, at the label's own rate.
    StartRoutine(Repeat(OperationsManagerOpLabel::RefreshSeconds, [this] { UpdateUI(); }));
}

void OperationsManagerOp::SetPlayerOperation(std::shared_ptr<PlayerOperation> value) {
    playerOperation = std::move(value);
    // Skipped for null because the lookup reads the operation. The old text stays on the pooled
    // entry.
    if (playerOperation) textDescription->SetText(GetLocalizedAddressName());
    UpdateUI();
    operationLabel->SetPlayerOperation(playerOperation);
}

void OperationsManagerOp::UpdateUI() {
    if (!playerOperation) return;
    const bool isFinished = playerOperation->state == PlayerOperationState::Finished;
    buttonCollectReward->SetActive(isFinished);
    goIconOpFinished->setVisible(isFinished);
    buttonJumpTo->SetActive(!isFinished);
    operationLabel->SetActive(!isFinished);
}

std::string OperationsManagerOp::GetLocalizedAddressName() const {
    if (!playerOperation->IsFallbackLocation()) return FindAddressName();
    const std::string street = locationHelper->GenerateFallbackStreetName(playerOperation->coords);
    // The translated sentence is built around the street, so without one the description stays
    // empty.
    if (street.empty()) return {};
    return Localization::Translate("NearbyFallbackLocation", {{"STREET_NAME", street}});
}

std::string OperationsManagerOp::FindAddressName() const {
    if (!Text::IsBlank(*playerOperation->streetName)) return *playerOperation->streetName;
    const PlayerBuildings buildings = buildingTools->FindBuildings(playerOperation->playArea);
    // The field is the outer loop, so any building's cityName goes before every fullCityName. If
    // the first building has only a fullCityName and the second a cityName, the second one's
    // cityName is returned.
    for (const auto member : {&PlayerBuilding::cityName, &PlayerBuilding::fullCityName})
        for (const auto& building : buildings)
            if (const auto& name = (*building).*member; name && !Text::IsBlank(*name)) return *name;
    return Localization::Translate(locaStringFinalFallbackAddress.toStdString());
}

void OperationsManagerOp::OnButtonCollectReward() {
    const Handle<SceneOperation> op(gameController->FindSceneOperation(playerOperation.get()));
    if (!op || playerOperation->state != PlayerOperationState::Finished) return;
    // Copied before the main view opens, because disabling the list sets playerOperation to null.
    const Vector2d coords = playerOperation->coords;
    gameController->GetMainView()->OpenMainView();
    map->Focus(coords, false, false, MapJumps::CloseZoom);
    // The handle is tested again inside, since the scene operation may be gone after the delay.
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, Guard(this, [this, op] {
        if (op) popupHelper->ShowCollectOpReward(*op.Get());
    }));
}

void OperationsManagerOp::OnButtonJumpTo() {
    constexpr double SecondsUntilMapIsBack = 0.25;
    // The entry is back in the pool by then, so the call keeps the operation itself.
    const auto inspect = [this, op = playerOperation] {
        // Looked up when the delay is over, not at the tap; if the scene has no such operation by
        // then, nothing opens.
        if (SceneOperation* found = gameController->FindSceneOperation(op.get())) found->Inspect();
    };
    gameController->GetMainView()->OpenMainView();
    CommonExtensions::InvokeDelayedBySeconds(*coroutineRunner, Guard(this, inspect),
                                             SecondsUntilMapIsBack);
}

}  // namespace vusk

#include "moc_OperationsManagerOp.cpp"
