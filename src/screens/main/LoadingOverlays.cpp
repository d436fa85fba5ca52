/*
 * Shows and hides three loading screens in answer to events of the game and session controllers.
 * The clock check also turns the moving map objects transparent until it ends, whereas the login
 * check only covers the view. Once the clock check for loading the app is done, the game scene is
 * opened instead.
 */
#include "screens/main/LoadingOverlays.h"

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "core/scenes/MultiSceneController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "screens/main/MainView.h"
#include "tutorial/Tutorial3Controller.h"
#include "world/operations/SceneOperation.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

/// Until then a new player has nothing on the map to hide.
bool HasFinishedFirstStep() {
    // Without a tutorial instance the answer is false too, and both checks then run uncovered.
    const auto* tutorial = Tutorial3Controller::Instance();
    return tutorial && tutorial->HasFinishedFirstStep();
}

}  // namespace

void LoadingOverlays::Awake() {
    gameController->OnBeforeCheckTimeCheat.Subscribe(this,
                                                     &LoadingOverlays::OnBeforeCheckTimeCheat);
    gameController->OnAfterCheckTimeCheat.Subscribe(this, &LoadingOverlays::OnAfterCheckTimeCheat);
    gameController->OnBeforeCheckLoginToken.Subscribe(this, [this] {
        if (HasFinishedFirstStep()) checkSessionLoadingScreen->setVisible(true);
    });
    // Hiding needs no look at the tutorial: if the screen was never shown, this changes nothing.
    gameController->OnAfterCheckLoginToken.Subscribe(
        this, [this] { checkSessionLoadingScreen->setVisible(false); });
    sessionController->OnShowLoadingHints.Subscribe(this, &LoadingOverlays::OnShowLoadingHints);
}

void LoadingOverlays::OnBeforeCheckTimeCheat(AppResumeReason reason) {
    // The load check ends in a scene change, not in the branch that hides the screen again, so
    // nothing may be covered here.
    if (reason == AppResumeReason::LoadApp || !HasFinishedFirstStep()) return;
    defaultLoadingScreen->setVisible(true);
    SetTransparentForLoading(true);
}

void LoadingOverlays::OnAfterCheckTimeCheat(AppResumeReason reason) {
    if (reason == AppResumeReason::LoadApp)
        return gameController->GetMultiSceneController()->ChangeToGame();
    defaultLoadingScreen->setVisible(false);
    SetTransparentForLoading(false);
}

void LoadingOverlays::OnShowLoadingHints() {
    newSessionLoadingScreen->setVisible(true);
    // No event ends this screen, so a timer hides it. It counts real time and does not depend on
    // the game's time scale.
    CommonExtensions::InvokeDelayedBySecondsRealtime(
        *this, [this] { newSessionLoadingScreen->setVisible(false); },
        gameConfig->SecondsAppResumeLoadingDuration());
}

void LoadingOverlays::SetTransparentForLoading(bool value) {
    gameController->GetMainView()->OnSetTransparentForLoading(value);
    // Objects vanish at once, before they can be seen jumping, but are not told to return
    // instantly.
    const bool instantly = value;
    SetTransparentForEach(sceneObjects->AllSceneUnits(), value, instantly);
    SetTransparentForEach(sceneObjects->AllSceneOperations(), value, instantly);
    SetTransparentForEach(sceneObjects->AllSceneRoamers(), value, instantly);
}

}  // namespace vusk

#include "moc_LoadingOverlays.cpp"
