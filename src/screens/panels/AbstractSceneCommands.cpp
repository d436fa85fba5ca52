/*
 * Brings the commands for a scene object in and out over the map, and zooms the map to that object
 * and back. Show and Dismiss both finish a running animation first, then start a new one through
 * Animate, which moves, fades and scales the element lists together. A separate timer marks the
 * end, releases the frame rate and runs the callback that deactivates a dismissed panel. The flag
 * isZoomedIn pairs each focus with its undoing.
 */
#include "screens/panels/AbstractSceneCommands.h"

#include "core/hub/GameController.h"
#include "core/system/FrameRateController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/panels/CommandsPin.h"
#include "screens/panels/SlideOffset.h"
#include "ui/kit/VuskButton.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

namespace {

constexpr float FocusZoom = 17.4F;
// A finger that moved 99 still counts as a tap on the map, one that moved 100 does not.
constexpr double LongestMapTapDistance = 100;

constexpr double AnimationSeconds = 0.35;
constexpr double ScaleInSeconds = 0.2;
constexpr double ScaleInDelay = 0.2;
constexpr double SlideDistance = 500;
constexpr double BackButtonSlideDistance = 150;

constexpr double BehindSiblings = -1000;
constexpr double AboveSiblings = 1000;

}  // namespace

void AbstractSceneCommands::Start() {
    buttonBack->AddOnClickListener(this, &AbstractSceneCommands::InvokeDismiss);
    buttonBackMap->AddOnClickListener(this, &AbstractSceneCommands::OnButtonBackMap);
    commandsPin->OnClickPin.Subscribe(this, [this] {
        if (const ICoords* place = Coords()) ToggleFocusZoom(place->Coords());
    });
}

void AbstractSceneCommands::OnEnable() {
    for (QQuickItem* offset : gosStatusBarOffset)
        offset->setVisible(gameController->IsStatusBarEnabled());
    // Forgets the finger of an earlier showing, which must not count as a tap on the map now.
    lastValidFinger = nullptr;
    fingers->OnFingerDown.Subscribe(this,
                                    [this](const FingerRef& finger) { lastValidFinger = finger; });
    commandsPin->SetActive(true);
}

void AbstractSceneCommands::OnDisable() {
    fingers->OnFingerDown.Unsubscribe(this);
}

void AbstractSceneCommands::Show() {
    // Has to come before SetActive(true): finishing a running dismissal calls SetActive(false),
    // which would otherwise switch off the panel just shown.
    FinishAnimation();
    SetActive(true);
    imageRayBlock->setZ(BehindSiblings);
    imageRayBlock->setVisible(false);
    Animate(true, {});
    vuskMap->SetAllowUserControl(false);
    StartRoutine(CompleteShowNextFrame());
}

// Does the rest of Show one frame later. FinishAnimation stops this routine if the panel is
// dismissed before that, so the scene object does not turn transparent afterwards.
Routine AbstractSceneCommands::CompleteShowNextFrame() {
    co_await Frames{1};
    imageRayBlock->setVisible(true);
    SetSceneObjectTransparent();
}

void AbstractSceneCommands::Dismiss() {
    FinishAnimation();
    imageRayBlock->setZ(AboveSiblings);
    imageRayBlock->setVisible(true);
    // The panel stays active until it has moved out, and is switched off by the callback.
    Animate(false, [this] { SetActive(false); });
    if (IsZoomEnabled() && isZoomedIn) ZoomOut();
    vuskMap->SetAllowUserControl(true);
    ChangeMainViewMode(MainViewMode::Normal);
    commandsPin->SetActive(false);
}

void AbstractSceneCommands::OnButtonBackMap() {
    // Without a finger seen since the panel was enabled, the click is ignored.
    if (lastValidFinger && lastValidFinger->GetStartScaledDistance() < LongestMapTapDistance)
        InvokeDismiss();
}

void AbstractSceneCommands::ZoomIn(Vector2d coords, float zoomFactor) {
    if (isZoomedIn) Log::Warning("Already zoomed in");
    vuskMap->Focus(coords, true, true, zoomFactor);
    isZoomedIn = true;
}

void AbstractSceneCommands::ZoomOut(std::optional<Vector2d> coordsOverride) {
    if (!isZoomedIn) Log::Warning("Not zoomed in");
    vuskMap->UndoFocus(coordsOverride);
    isZoomedIn = false;
}

void AbstractSceneCommands::ToggleFocusZoom(Vector2d coords) {
    if (isZoomedIn) ZoomOut(coords);
    else ZoomIn(coords, FocusZoom);
}

const ICoords* AbstractSceneCommands::Coords() const {
    return GetSceneObject();
}

bool AbstractSceneCommands::IsZoomEnabled() const {
    return gameController->IsAutoZoomEnabled();
}

void AbstractSceneCommands::ChangeMainViewMode(MainViewMode mode) {
    if (MainView* mainView = gameController->GetMainView()) mainView->ChangeViewMode(mode);
}

void AbstractSceneCommands::SetSceneObjectTransparent() {
    if (SceneObject* sceneObject = GetSceneObject()) sceneObject->SetTransparent(true, true);
}

void AbstractSceneCommands::Animate(bool isIn, std::function<void()> onFinished) {
    onAnimateFinished = std::move(onFinished);
    frameRateController->RequestAnimationUpdateRate(this, true,
                                                    FrameRateRequest::HighFrameAndUpdateRate);

    // Each move runs between absent (0) and present (1).
    const double from = isIn ? 0 : 1;
    const double to = 1 - from;
    Play(from, to, AnimationSeconds, Ease::OutCubic, [this](double presence) {
        // At presence 0 the elements are 500 away from their place, at 0.5 they are 250 away, and
        // at 1 they are in place.
        const double distance = (1 - presence) * SlideDistance;
        for (QQuickItem* item : topAnimationElements) SetSlideOffset(*item, {0, distance});
        for (QQuickItem* item : bottomAnimationElements) SetSlideOffset(*item, {0, -distance});
        for (QQuickItem* item : fadeAnimationElements) item->setOpacity(presence);
    });
    Play(from, to, AnimationSeconds, Ease::InSine, [this](double presence) {
        // Absent, the button is at -150 on the horizontal axis; it reaches 0 when present.
        SetSlideOffset(*rectButtonBackAnimation, {(presence - 1) * BackButtonSlideDistance, 0});
    });
    const auto scale = [this](double presence) {
        for (QQuickItem* item : scaleAnimationElements) item->setScale(presence);
    };
    // Scaling in starts late and ends after 0.2 + 0.2 = 0.4 seconds, later than the timer below
    // with its 0.35.
    if (isIn) Play(from, to, ScaleInSeconds, Ease::OutBack, scale, ScaleInDelay);
    else Play(from, to, AnimationSeconds, Ease::OutQuad, scale);

    animationEnd = Tween::Wait(AnimationSeconds).OnComplete([this] { EndAnimation(); }).Play(this);
}

void AbstractSceneCommands::Play(double from, double to, double seconds, Ease ease,
                                 Tween::Apply apply, double delay) {
    // Applies the start value at once, or a delayed move would leave its elements in their old
    // state until the delay is over.
    apply(from);
    tweens.push_back(
        Tween::To(from, to, seconds, std::move(apply)).Eased(ease).Delayed(delay).Play(this));
}

// Ends what is running before a new animation starts. The tweens are killed before the timer is
// checked, because scaling in can outlast it. Killed elements stay where they are until Animate
// sets its own start values.
void AbstractSceneCommands::FinishAnimation() {
    for (const TweenHandle& tween : std::exchange(tweens, {})) tween.Kill();
    if (!animationEnd.IsPlaying()) return;
    StopAllRoutines();
    // Completed rather than killed, so that EndAnimation still releases the frame rate and runs
    // the waiting callback.
    animationEnd.Complete();
}

void AbstractSceneCommands::EndAnimation() {
    frameRateController->RequestAnimationUpdateRate(this, false,
                                                    FrameRateRequest::HighFrameAndUpdateRate);
    // The callback is taken out before it runs, so it runs once, and one that it sets for a new
    // animation is kept.
    if (const auto callback = std::exchange(onAnimateFinished, {})) callback();
}

}  // namespace vusk

#include "moc_AbstractSceneCommands.cpp"
