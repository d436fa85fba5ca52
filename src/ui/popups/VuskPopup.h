#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tally.h"
#include "platform/toolkit/Showable.h"

namespace vusk {

class TileSetControl;

/// The base of every modal dialog. `PopupHelper` opens it and gives it its place in the queue; it
/// is destroyed when it has hidden, unless its template says otherwise.
class VuskPopup : public Showable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VuskPopup(QQuickItem* parent = nullptr);

    static bool IsAnyShowOrHideAnimation() { return Tally<Transitions>::Total() > 0; }
    static bool IsAnyAnimatedPopup() { return Tally<AnimatedPopups>::Total() > 0; }

    void Hide();
    /// `Hide` for a template's own closing controls.
    Q_INVOKABLE void close() { Hide(); }
    bool IsHiding() const { return isHiding; }
    bool IsDestroyedAfterHide() const { return destroyAfterHide; }

    /// A popup that is not visible stays open and active, but is not drawn and takes no input.
    bool IsVisible() const { return isInFront; }
    void SetIsVisible(bool value);
    bool CanBeVisibleAboveOtherPopups() const { return canBeVisibleAboveOtherPopups; }
    void SetCanBeVisibleAboveOtherPopups(bool value) { canBeVisibleAboveOtherPopups = value; }
    /// Its place in the queue: the lowest is in front.
    int VisibilityCounter() const { return visibilityCounter; }
    void SetVisibilityCounter(int value) { visibilityCounter = value; }

    Event<VuskPopup&> OnHidePopupFinished;

protected:
    virtual void OnHideAnimationStarted();
    /// An override calls this first.
    virtual void OnHideFinished();

private:
    struct Transitions;
    struct AnimatedPopups;

    void OnShowAnimationStarted();

    // Nothing behind a popup can be touched.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    Inject<TileSetControl> mapControl;

    /// Keeps every frame drawn while it is open.
    TEMPLATE_OPTION(bool, isAnimatedPopup);
    TEMPLATE_OPTION(bool, canBeVisibleAboveOtherPopups);
    TEMPLATE_OPTION(bool, destroyAfterHide, true);
    Tally<Transitions> isShowOrHideAnimation;
    Tally<AnimatedPopups> isAnimatedPopupFrameRate;
    int visibilityCounter = 0;
    bool isInFront = true;
    bool isHiding = false;
};

/// Marks a popup that is laid out in a scene for design's sake, and keeps it from showing there.
class HidePopupPrototype : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override { parentItem()->setVisible(false); }
};

}  // namespace vusk
