/*
 * Gives the gates their buttons and decides when they close. A press goes to the virtual Confirm,
 * which by default runs the callbacks and then hides; overrides add a condition or replace that.
 * Two gates also check the state of the login or session in Update.
 */
#include "screens/gates/GatePopups.h"

#include <cmath>

#include "backend/account/BackendPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void GatePopup::Awake() {
    buttonOK->AddOnClickListener(this, [this] {
        // Presses during the hiding are dropped, so they can't run the callbacks again.
        if (!IsHiding()) Confirm();
    });
}

void GatePopup::Confirm() {
    RunCallbacks();
    Hide();
}

void GatePopup::RunCallbacks() const {
    // Goes through a copy, so a callback may add or replace callbacks without breaking the loop.
    // Added ones wait for the next run.
    for (const auto& callback : std::vector(callbacks)) callback();
}

void GatePopup::ShowButton(bool isShown) {
    buttonOK->SetActive(isShown);
}

void PopupNoInternet::Confirm() {
    if (gameController->HasInternet()) GatePopup::Confirm();
}

void PopupConnectionError::Awake() {
    GatePopup::Awake();
    if (!playerManager->LoginDueIn()) return;
    titleText->SetTerm("Gates/LoginsPausedTitle");
    bodyText->SetTerm("Gates/LoginsPausedText");
    // Sets the button's label and state right away instead of waiting for the next frame's update.
    Update();
}

void PopupConnectionError::Update() {
    const auto due = playerManager->LoginDueIn();
    if (!due) return;
    // Rounds up, so 2.1 seconds left show as 3, and the button stays locked while any fraction
    // remains.
    const int seconds = static_cast<int>(std::ceil(*due));
    if (seconds == secondsShown) return;
    secondsShown = seconds;
    buttonOK->SetButtonInteractable(seconds == 0);
    if (seconds == 0) buttonOK->Label()->SetTerm("Gates/TryAgain");
    else buttonOK->Label()->SetTerm("Gates/TryAgainIn", {{"SECONDS", std::to_string(seconds)}});
}

void PopupPreventDuplicateLogin::Update() {
    if (isSessionValid || IsHiding() || !sessionController->IsSessionValid()) return;
    isSessionValid = true;
    Log::Warning(
        "Hiding session popup because the session has become valid by now. Not invoking callback");
    Hide();
}

void PopupMandatoryUpdate::Awake() {
    GatePopup::Awake();
    ShowButton(!gameConfig->GetAppStoreUrl().empty());
}

void PopupMandatoryUpdate::Confirm() {
    // Doesn't call the base, so the callbacks don't run and the popup stays open.
    gameController->OpenAppStore();
}

}  // namespace vusk

#include "moc_GatePopups.cpp"
