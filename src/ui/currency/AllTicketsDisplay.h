#pragma once

#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;

/// A button that folds out the balances of the four kinds of ticket.
class AllTicketsDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void OnDisable() override { Fade(false); }
    void Fade(bool isOpening);

    TEMPLATE_FIELD(VuskButton*, buttonFoldout);
    TEMPLATE_FIELD(VuskButton*, buttonCloseFoldout);
    TEMPLATE_FIELD(QQuickItem*, canvasGroupFoldout);

    TweenHandle fade;
};

}  // namespace vusk
