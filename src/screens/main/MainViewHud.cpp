/*
 * Drives what lies over the map, partly by calls from outside and partly by events. Awake connects
 * the buttons and the priority call's events, and the tutorial can lock single buttons, whose
 * clicks are then ignored. A click on the priority call opens a popup, whose answer leads to a
 * priority or a regular call. The pin and the coordinates follow the map's view, the pin when
 * PlacePin is called and the coordinates in FixedUpdate.
 */
#include "screens/main/MainViewHud.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommandInstruction.h"
#include "foundation/util/ItemExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Settings.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "screens/widgets/PopupPrioCall.h"
#include "services/tracking/ITracking.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/PrioCallController.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

constexpr double TopBarFadeSeconds = 0.2;
constexpr double WiggleDegrees = 15;
constexpr double WiggleSeconds = 1;
// Where the pin is parked when it has no visible place.
constexpr Vector2d OffScreen{-99999, -99999};

std::string FindInstruction(MainViewMode mode) {
    static const std::vector<CommandInstruction> commandInstructions = {
        {MainViewMode::SelectUnitForOperation, "MainView/PickUnit"},
        {MainViewMode::SpawnBuilding, "MainView/PlaceBuilding"},
        {MainViewMode::SpawnUnit, "MainView/PlaceUnit"},
        {MainViewMode::SetPatrolRoute, "MainView/SetPatrolFlag"},
        {MainViewMode::VerifySpawnBuildingPosition, "MainView/ConfirmBuilding"},
        {MainViewMode::ConfirmStartLocation, "MainView/ConfirmStart"},
    };
    const auto row =
        std::ranges::find(commandInstructions, mode, &CommandInstruction::mainViewMode);
    // Modes without a row, such as Normal, give an empty term, which ShowInstruction takes as
    // nothing to show.
    return row == commandInstructions.end() ? "" : row->locaString;
}

}  // namespace

void MainViewHud::Awake() {
    buttonMapboxAttribution->AddOnClickListener(this, [this] {
        if (!tutorialGate->IsLocked(UserInteraction::OpenSettings))
            gameController->GetMainView()->OpenSettings(SettingsSection::Mapbox);
    });
    buttonEMeralds->AddOnClickListener(this, &MainViewHud::OnButtonResources);
    buttonCurrencies->AddOnClickListener(this, &MainViewHud::OnButtonResources);
    buttonPrioCall->AddOnClickListener(this, &MainViewHud::OnButtonPrioCall);
    // A call may already be active before the subscription below, so the button's first state is
    // asked for directly.
    buttonPrioCall->SetActive(prioCallController->HasActivePrioCall());
    prioCallController->OnPrioCallAvailable.Subscribe(this, &MainViewHud::OnPrioCallAvailable);
    operationsController->OnPrioOpDespawned.Subscribe(this, &MainViewHud::OnPrioOpDespawned);
    buttonCheats->SetActive(settings->IsOn(Settings::DeveloperToolsKey));
}

void MainViewHud::FixedUpdate() {
    if (!textCoordsAndZoom->IsActive()) return;
    const Vector2d centre = vuskMap->Coords();
    // x holds the latitude and y the longitude, hence the swapped order for lng/lat.
    textCoordsAndZoom->SetText(
        fmt::format("lng/lat: {:.4f}/{:.4f} z: {:.2f}", centre.y, centre.x, vuskMap->Zoom()));
}

void MainViewHud::SetTopBarFaded(bool value) {
    const std::array groups{canvasGroupMainMoneyHeader, canvasGroupComboMeter, canvasGroupWeather};
    // Input is cut at once, before the fade has finished, so a half-faded header takes no clicks.
    for (QQuickItem* group : groups) group->setEnabled(!value);
    topBarFade.Kill();
    // The first group's opacity is the starting point for all three, which keeps them in step. An
    // interrupted fade goes on from where it stood.
    topBarFade = Tween::To(groups.front()->opacity(), value ? 0 : 1, TopBarFadeSeconds,
                           [groups](double alpha) {
                               for (QQuickItem* group : groups) group->setOpacity(alpha);
                           })
                     .Play(this);
}

void MainViewHud::ShowInstruction(MainViewMode mode) {
    const std::string term = FindInstruction(mode);
    const bool isShown = !term.empty() && gameController->IsMainTutorialFinished() &&
                         gameController->IsHotspotTutorialFinished();
    // The term is set only when the line is shown, so an empty one never reaches the text.
    if (isShown) textCommandsInstructions->SetTerm(term);
    textCommandsInstructions->SetActive(isShown);
}

void MainViewHud::PlacePin(std::optional<Vector2d> coords) {
    // Without coordinates a zero position is projected only to have a value; the test below then
    // discards the result.
    const Vector3 point =
        camera->WorldToScreenPoint(vuskMap->GeoToWorldPosition(coords.value_or(Vector2d{})));
    // A point behind the camera still yields x and y, so the depth must be checked to keep the pin
    // from appearing at a false spot.
    const bool isInFront = coords && point.z > 0;
    CommonExtensions::SetPosition(*rectStartLocation,
                                  isInFront ? Vector2d{point.x, point.y} : OffScreen);
}

bool MainViewHud::IsDebugCoordsEnabled() const {
    return textCoordsAndZoom->IsActiveSelf();
}

void MainViewHud::SetIsDebugCoordsEnabled(bool value) {
    textCoordsAndZoom->SetActive(value);
}

void MainViewHud::OnButtonResources() {
    if (!tutorialGate->IsLocked(UserInteraction::OpenResourcesHelp))
        popupHelper->ShowResourcesHelp();
}

// The priority call

void MainViewHud::OnPrioCallAvailable(bool value) {
    // The button follows the controller's current state; the event's value only decides about the
    // wiggle.
    buttonPrioCall->SetActive(prioCallController->HasActivePrioCall());
    if (value) WigglePrioCall();
}

void MainViewHud::OnPrioOpDespawned() {
    animationCanvas->TextMessage(Localization::Translate("Messages/PrioOpMissed"),
                                 AnimationCanvas::TextMessageType::PrioOpMissed);
}

void MainViewHud::WigglePrioCall() {
    if (!prioCallController->HasActivePrioCall()) return;
    // A wiggle still running is brought to its end first, so that two don't turn the button at the
    // same time.
    wiggle.Complete();
    wiggle = Tween::Punch(WiggleDegrees, WiggleSeconds, [this](double degrees) {
                 buttonPrioCall->setRotation(-degrees);
             }).Play(this);
}

void MainViewHud::OnButtonPrioCall() {
    if (tutorialGate->IsLocked(UserInteraction::ClickPrioCallButton)) return;
    // Counts the offer when the button is clicked, before the player has answered and even if no
    // popup comes back.
    tracking->TrackEvent("OfferRewardedAd", {{"Trigger", EnumName(RewardedAdTrigger::PrioCall)}});
    if (PopupPrioCall* popup = popupHelper->ShowPopupPrioCall())
        popup->SetCallback(Guard(this, [this](bool isConfirmed) { AnswerPrioCall(isConfirmed); }));
}

// Each answer ends in a call: a refusal or a failed ad makes a regular one, and only a successful
// ad makes a priority one.
void MainViewHud::AnswerPrioCall(bool wantsPrioCall) {
    if (!wantsPrioCall) return prioCallController->MakeRegularCall();
    gameController->ShowVideoAd(RewardedAdTrigger::PrioCall, Guard(this, [this](bool success) {
                                    if (success) prioCallController->MakePrioCall();
                                    else prioCallController->MakeRegularCall();
                                }));
}

}  // namespace vusk

#include "moc_MainViewHud.cpp"
