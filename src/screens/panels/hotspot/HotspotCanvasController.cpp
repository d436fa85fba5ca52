#include "screens/panels/hotspot/HotspotCanvasController.h"

#include "core/hub/GameController.h"
#include "foundation/util/ItemExtensions.h"
#include "screens/main/MainView.h"
#include "screens/panels/hotspot/HotspotCommands.h"
#include "tutorial/TutorialTasks.h"

namespace vusk {

void HotspotCanvas::Awake() {
    hotspotCommands->SetActive(false);
}

bool HotspotCanvas::IsCommandsVisible() const {
    return hotspotCommands->IsActiveAndEnabled();
}

HotspotCommands* HotspotCanvas::ShowCommands() {
    hotspotCommands->Show();
    return hotspotCommands;
}

void HotspotCanvas::Dismiss() {
    hotspotCommands->Dismiss();
}

void HotspotCanvasController::Initialize() {
    gameController->OnAllScenesLoaded.Subscribe(this, [this] {
        MainView::OnOpenShopFromScript().Subscribe(this,
                                                   &HotspotCanvasController::OnOpenShopFromScript);
    });
}

HotspotCommands* HotspotCanvasController::ShowHotspotCommands() {
    if (!Canvas()) return nullptr;
    OnShowCommands();
    return Canvas()->ShowCommands();
}

void HotspotCanvasController::Dismiss() {
    OnHideCommands();
    if (Canvas()) Canvas()->Dismiss();
    TutorialTasks::Complete(HotspotTutorialTask::_1_CloseHotspotPopup);
}

HotspotCanvas* HotspotCanvasController::Canvas() {
    return VuskExtensions::FindIfNull(hotspotCanvas, Inactive::Include);
}

void HotspotCanvasController::OnOpenShopFromScript() {
    if (Canvas() && Canvas()->IsCommandsVisible()) Dismiss();
}

}  // namespace vusk

#include "moc_HotspotCanvasController.cpp"
