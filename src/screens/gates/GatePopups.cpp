#include "screens/gates/GatePopups.h"

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void GatePopup::Awake() {
    buttonOK->AddOnClickListener(this, [this] {
        if (!IsHiding()) Confirm();
    });
}

void GatePopup::Confirm() {
    RunCallbacks();
    Hide();
}

void GatePopup::RunCallbacks() const {
    for (const auto& callback : std::vector(callbacks)) callback();
}

void GatePopup::ShowButton(bool isShown) {
    buttonOK->SetActive(isShown);
}

void PopupNoInternet::Confirm() {
    if (gameController->HasInternet()) GatePopup::Confirm();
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
    gameController->OpenAppStore();
}

}  // namespace vusk

#include "moc_GatePopups.cpp"
