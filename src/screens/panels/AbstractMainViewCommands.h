#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AbstractMapController;
class FrameRateController;
class GameController;
class ISaveGameManager;
class MainView;
class SaveGame;

/// A panel at the bottom of the map screen. The screen's mode switches it, and the command bar
/// slides it in and out.
class AbstractMainViewCommands : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// An animated panel appears and disappears with its fade hooks, not here.
    void SetActive(bool value) override;
    /// What `SetActive` was told last. Whether it is on the screen is `isVisible`.
    bool IsActive() const { return isSetActive; }
    bool IsAnimatedFadeIn() const { return isAnimatedFadeIn; }
    bool IsAnimatedFadeOut() const { return isAnimatedFadeOut; }
    QQuickItem& RectTransform() { return rectTransform ? *rectTransform : *this; }

    virtual float FadeInDelay() const { return 0; }
    virtual float FadeInDuration() const { return 0.25F; }
    /// Called once, by the command bar.
    virtual void Initialize() {}
    // An override of a start or a finish calls the base.
    virtual void OnFadeInStart();
    virtual void OnFadeIn(float /*progress*/) {}
    virtual void OnFadeInFinish();
    virtual void OnFadeOutStart();
    virtual void OnFadeOut(float /*progress*/) {}
    virtual void OnFadeOutFinish();

    /// What its holder answers to `OnBeforeSetActive`: an animated panel whose state changes slides
    /// in or out.
    void SlideTo(bool active, const AnimationCurve& curve);
    /// Slides between two heights above its resting place. A slide that is still running is dropped
    /// without its `onFinish`. The callbacks may be empty.
    void Animate(const AnimationCurve& curve, float fromY, float toY, float duration, float delay,
                 const std::function<void()>& onStart, std::function<void(float)> onUpdate,
                 std::function<void()> onFinish);

    Event<bool, AbstractMainViewCommands&> OnBeforeSetActive;

protected:
    virtual void OnSetActive(bool /*value*/) {}

    // Each is null until it is loaded.
    SaveGame* GetSaveGame() const;
    MainView* GetMainView() const;
    AbstractMapController* MapController();

    Inject<FrameRateController> frameRateController;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

private:
    void RequestSmoothFrames(bool value);

    TEMPLATE_OPTION(QQuickItem*, rectTransform);
    TEMPLATE_OPTION(bool, isAnimatedFadeIn);
    TEMPLATE_OPTION(bool, isAnimatedFadeOut);
    /// The height of the slide, by which a tall panel can fade as well.
    TEMPLATE_STATE(double, anchoredY);

    Handle<AbstractMapController> mapController;
    TweenHandle slide;
    bool isSetActive = false;
};

}  // namespace vusk
