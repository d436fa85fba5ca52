#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;

/// A switch with a left and a right position. The `Toggle` piece draws right as on.
class SlideToggle : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsLeft() const { return isLeft; }
    bool IsRight() const { return !isLeft; }
    void SetIsLeft(bool value);

    /// Only when the player flips it.
    Event<SlideToggle&> OnToggleChanged;

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonToggle);
    TEMPLATE_OPTION(QQuickItem*, goLeft);
    TEMPLATE_OPTION(QQuickItem*, goRight);
    TEMPLATE_STATE(bool, isLeft);
};

}  // namespace vusk
