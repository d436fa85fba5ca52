/*
 * Fades the map's controls through this widget's opacity, out when an operation or hotspot panel
 * opens and in again when it closes.
 */
#include "screens/main/MainViewControlsVisibility.h"

#include "screens/panels/hotspot/HotspotCanvasController.h"
#include "screens/panels/operation/OperationCanvasController.h"

namespace vusk {
namespace {

constexpr double FadeSeconds = 0.15;

}  // namespace

void MainViewControlsVisibility::Start() {
    const auto hide = [this] { SetMainControlsVisible(false); };
    const auto show = [this] { SetMainControlsVisible(true); };
    operationCanvasController->OnShowOpCommands.Subscribe(this, hide);
    operationCanvasController->OnHideOpCommands.Subscribe(this, show);
    hotspotCanvasController->OnShowCommands.Subscribe(this, hide);
    hotspotCanvasController->OnHideCommands.Subscribe(this, show);
}

void MainViewControlsVisibility::SetMainControlsVisible(bool value) {
    // The old fade is stopped first, and the new one starts from the current opacity. Reversed at
    // 0.4, it runs from 0.4 to 1 without a jump.
    fade.Kill();
    fade = Tween::To(opacity(), value ? 1 : 0, FadeSeconds, [this](double alpha) {
               setOpacity(alpha);
           }).Play(this);
}

}  // namespace vusk

#include "moc_MainViewControlsVisibility.cpp"
