/*
 * Moves a screen through hidden, showing, shown and hiding while a tween drives presence between 0
 * and 1. Each change of direction completes the running transition, then sets the new state,
 * starts the tween and raises the start event.
 */
#include "platform/toolkit/Showable.h"

#include "platform/toolkit/Items.h"

namespace vusk {
namespace {

/// Lies over a leaving screen and swallows the second half of a double tap.
class TapShield final : public QQuickItem {
public:
    explicit TapShield(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::LeftButton);
        setZ(std::numeric_limits<int>::max());
        setVisible(false);
        FillParent(*this);
    }

private:
    // The base handler ignores a press, which would let it go on to what lies beneath.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

void Showable::componentComplete() {
    Widget::componentComplete();
    FillParent(*this);
    tapShield = new TapShield(this);
}

void Showable::PlayShow() {
    if (showState == ShowState::Showing || showState == ShowState::Shown) return;
    // This comes before the new state is set, because the finish callback of the old transition
    // writes its own state.
    transition.Complete();
    showState = ShowState::Showing;
    setVisible(true);
    Animate(1, showSeconds, [this] {
        showState = ShowState::Shown;
        OnShowFinish();
    });
    // Raised last, so that a handler which calls PlayHide finds a transition to complete.
    OnShowStart();
}

void Showable::PlayHide() {
    if (showState == ShowState::Hiding || showState == ShowState::Hidden) return;
    transition.Complete();
    showState = ShowState::Hiding;
    tapShield->setVisible(true);
    Animate(0, hideSeconds, [this] {
        showState = ShowState::Hidden;
        // PlayShow completes a running hide, so the shield is also lifted when the screen comes
        // back early.
        tapShield->setVisible(false);
        OnHideFinish();
    });
    OnHideStart();
}

void Showable::ShowAtOnce() {
    PlayShow();
    // PlayShow leaves a show that is already running alone, and this then ends it.
    transition.Complete();
}

void Showable::Animate(double target, double seconds, std::function<void()> finish) {
    const auto apply = [this](double value) {
        presence = value;
        emit presenceChanged();
    };
    transition = Tween::To(presence, target, seconds, apply)
                     .Eased(Ease::Linear)
                     .OnComplete(std::move(finish))
                     .Play(this);
}

}  // namespace vusk

#include "moc_Showable.cpp"
