/*
 * Switches a panel on and off, either at once or by sliding it. SetActive first raises
 * OnBeforeSetActive, whose holder can answer with SlideTo; the slide then calls the fade hooks,
 * which set the visibility and ask for a higher frame rate while it runs. There is one slide at a
 * time, and a new one replaces it.
 */
#include "screens/panels/AbstractMainViewCommands.h"

#include "core/hub/GameController.h"
#include "core/system/FrameRateController.h"
#include "foundation/util/ItemExtensions.h"
#include "map/view/AbstractMapController.h"
#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "screens/panels/SlideOffset.h"

namespace vusk {

void AbstractMainViewCommands::SetActive(bool value) {
    OnBeforeSetActive(value, *this);
    // An animated panel becomes visible in OnFadeInStart and is hidden only in OnFadeOutFinish, so
    // that it can be seen while it slides out.
    if (!(value ? isAnimatedFadeIn : isAnimatedFadeOut)) setVisible(value);
    OnSetActive(value);
    // Changed last, because SlideTo compares the new value with the old state during
    // OnBeforeSetActive. Set earlier, the two would be equal and no slide would start.
    isSetActive = value;
}

void AbstractMainViewCommands::OnFadeInStart() {
    setVisible(true);
    RequestSmoothFrames(true);
}

void AbstractMainViewCommands::OnFadeInFinish() {
    RequestSmoothFrames(false);
}

void AbstractMainViewCommands::OnFadeOutStart() {
    RequestSmoothFrames(true);
}

void AbstractMainViewCommands::OnFadeOutFinish() {
    RequestSmoothFrames(false);
    setVisible(false);
}

void AbstractMainViewCommands::SlideTo(bool active, const AnimationCurve& curve) {
    constexpr float HiddenY = -350;
    if (active == IsActive()) return;
    if (active && isAnimatedFadeIn)
        Animate(
            curve, HiddenY, 0, FadeInDuration(), FadeInDelay(), [this] { OnFadeInStart(); },
            [this](float progress) { OnFadeIn(progress); }, [this] { OnFadeInFinish(); });
    else if (!active && isAnimatedFadeOut)
        Animate(
            curve, 0, HiddenY, FadeInDuration(), FadeInDelay(), [this] { OnFadeOutStart(); },
            [this](float progress) { OnFadeOut(progress); }, [this] { OnFadeOutFinish(); });
}

void AbstractMainViewCommands::Animate(const AnimationCurve& curve, float fromY, float toY,
                                       float duration, float delay,
                                       const std::function<void()>& onStart,
                                       std::function<void(float)> onUpdate,
                                       std::function<void()> onFinish) {
    // Dropping a running fade-out also drops its finish, which would otherwise hide the panel that
    // is now coming back.
    slide.Kill();
    if (onStart) onStart();
    // The curve is copied, as the slide outlives this call. Going from -350 to 0, a curve value of
    // 0.5 puts the panel at -175. The callback gets the curve's value, not the elapsed share of
    // time.
    const auto step = [this, curve, fromY, toY, onUpdate = std::move(onUpdate)](double progress) {
        const float value = curve.Evaluate(progress);
        Publish(anchoredY, Math::Lerp(fromY, toY, value));
        SetSlideOffset(RectTransform(), {0, anchoredY});
        if (onUpdate) onUpdate(value);
    };
    // Puts the panel at its start at once, since the tween itself may wait for the delay.
    step(0);
    slide = Tween::To(0, 1, duration, step)
                .Eased(Ease::Linear)
                .Delayed(delay)
                .OnComplete(std::move(onFinish))
                .Play(this);
}

SaveGame* AbstractMainViewCommands::GetSaveGame() const {
    return gameController->GetSaveGame().get();
}

MainView* AbstractMainViewCommands::GetMainView() const {
    return gameController->GetMainView();
}

AbstractMapController* AbstractMainViewCommands::MapController() {
    return VuskExtensions::FindIfNull(mapController);
}

void AbstractMainViewCommands::RequestSmoothFrames(bool value) {
    frameRateController->RequestAnimationUpdateRate(this, value,
                                                    FrameRateRequest::HighFrameAndUpdateRate);
}

}  // namespace vusk

#include "moc_AbstractMainViewCommands.cpp"
