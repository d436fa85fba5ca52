#pragma once

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class CommandsPin;
class FrameRateController;
class GameController;
class ICoords;
class IVuskMap;
class SceneObject;
class VuskButton;
enum class MainViewMode;

/// The commands of one map object, over the whole screen. While it is open the map takes no
/// gestures and a pin stands in for the object; the back button or a tap on the map closes it.
class AbstractSceneCommands : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Show();
    virtual void Dismiss();

    /// It has zoomed the map and not undone that yet.
    bool IsZoomedIn() const { return isZoomedIn; }
    void ZoomIn(Vector2d coords, float zoomFactor);
    void ZoomOut(std::optional<Vector2d> coordsOverride = {});
    void ToggleFocusZoom(Vector2d coords);

protected:
    /// Both are null while there is no map object.
    virtual const ICoords* Coords() const;
    virtual SceneObject* GetSceneObject() const = 0;
    /// Whether `Dismiss` undoes a zoom.
    virtual bool IsZoomEnabled() const;
    /// The player asks to close it.
    virtual void InvokeDismiss() {}

    // An override calls these.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeMainViewMode(MainViewMode mode);
    void SetSceneObjectTransparent();

    Inject<GameController> gameController;
    TEMPLATE_FIELD(CommandsPin*, commandsPin);

private:
    void OnButtonBackMap();
    Routine CompleteShowNextFrame();
    void Animate(bool isIn, std::function<void()> onFinished);
    void Play(double from, double to, double seconds, Ease ease, Tween::Apply apply,
              double delay = 0);
    /// Cuts a running animation short.
    void FinishAnimation();
    void EndAnimation();

    Inject<Fingers> fingers;
    Inject<FrameRateController> frameRateController;
    Inject<IVuskMap> vuskMap;

    TEMPLATE_LIST(QQuickItem, topAnimationElements);
    TEMPLATE_LIST(QQuickItem, bottomAnimationElements);
    TEMPLATE_LIST(QQuickItem, fadeAnimationElements);
    TEMPLATE_LIST(QQuickItem, scaleAnimationElements);
    TEMPLATE_LIST(QQuickItem, gosStatusBarOffset);
    /// Covers the screen and takes every press.
    TEMPLATE_FIELD(QQuickItem*, imageRayBlock);
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    /// Covers the map around the panel.
    TEMPLATE_FIELD(VuskButton*, buttonBackMap);
    TEMPLATE_FIELD(QQuickItem*, rectButtonBackAnimation);

    FingerRef lastValidFinger;
    std::vector<TweenHandle> tweens;
    std::function<void()> onAnimateFinished;
    TweenHandle animationEnd;
    bool isZoomedIn = false;
};

}  // namespace vusk
