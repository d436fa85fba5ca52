#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// A screen that covers its parent and is animated in and out: a popup or a view. Its template
/// binds its look to `presence`. While it is leaving it takes no taps.
class Showable : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 (gone) to 1 (there), at an even pace.
    Q_PROPERTY(double presence READ Presence NOTIFY presenceChanged)

public:
    enum class ShowState { Hidden, Showing, Shown, Hiding };

    explicit Showable(QQuickItem* parent = nullptr) : Widget(parent) {}

    /// Each first finishes the opposite animation, so that every start event gets its finish event.
    /// Asking for what it is doing or has done already changes nothing.
    void PlayShow();
    void PlayHide();
    /// Shows it with both events and no animation.
    void ShowAtOnce();

    ShowState GetShowState() const { return showState; }
    double Presence() const { return presence; }

    Event<> OnShowStart;
    Event<> OnShowFinish;
    Event<> OnHideStart;
    Event<> OnHideFinish;

signals:
    void presenceChanged();

protected:
    void componentComplete() override;

private:
    void Animate(double target, double seconds, std::function<void()> finish);

    TEMPLATE_OPTION(double, showSeconds, 0.25);
    TEMPLATE_OPTION(double, hideSeconds, 0.15);
    ShowState showState = ShowState::Hidden;
    double presence = 0;
    TweenHandle transition;
    QQuickItem* tapShield = nullptr;
};

}  // namespace vusk
