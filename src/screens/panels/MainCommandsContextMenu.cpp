/*
 * Slides a small menu in and out of a bottom panel and wires it to the panel's buttons. Visibility
 * doubles as the open state: showing sets it before the slide, an animated dismissal clears it
 * after the slide, and the toggle reads it.
 */
#include "screens/panels/MainCommandsContextMenu.h"

#include "foundation/util/ItemExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/AnimationCurve.h"
#include "screens/panels/SlideOffset.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void MainCommandsContextMenu::Show() {
    setVisible(true);
    Animate(0, 1, {});
}

void MainCommandsContextMenu::Dismiss(bool withAnimation) {
    if (withAnimation && IsActiveAndEnabled()) return Animate(1, 0, [this] { setVisible(false); });
    if (withAnimation)
        Log::Warning(
            "Component not active and not enabled. Dismissing instantly, skipping animation.");
    setVisible(false);
}

void MainCommandsContextMenu::ToggleShowDismiss() {
    if (IsActiveAndEnabled()) Dismiss(true);
    else Show();
}

void MainCommandsContextMenu::Animate(float from, float to, std::function<void()> onFinish) {
    constexpr float Duration = 0.2F;
    const auto step = [this, curvePositionShow = AnimationCurve::EaseInOut()](float t) {
        // The height is read at each step, so the slide follows a menu that changes size; at a
        // curve value of 0.5 and a height of 200 the offset is 100.
        SetSlideOffset(*rectAnimationContainer, {0, curvePositionShow.Evaluate(t) * height()});
    };
    // A dismissal still under way would otherwise run to its end and hide a menu that has just
    // been shown again.
    slide.Stop();
    slide =
        VuskExtensions::LerpFromToGameTime(*this, from, to, Duration, 0, step, std::move(onFinish));
}

void AbstractMainViewCommandsWithContextMenu::Awake() {
    buttonContextMenu->AddOnClickListener(
        this, &AbstractMainViewCommandsWithContextMenu::OnButtonContextMenu);
    mainCommandsContextMenu->Dismiss(false);
}

void AbstractMainViewCommandsWithContextMenu::AddContextMenuClickListener(
    VuskButton& button, std::function<void()> action) {
    button.AddOnClickListener(this, [this, action = std::move(action)] {
        // The action comes first; should it deactivate the menu, the dismissal falls back to
        // hiding at once.
        action();
        mainCommandsContextMenu->Dismiss(true);
    });
}

}  // namespace vusk

#include "moc_MainCommandsContextMenu.cpp"
