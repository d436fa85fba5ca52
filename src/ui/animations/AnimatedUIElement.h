#pragma once

#include <functional>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class VuskImage;

/// A picture that moves over the animation canvas. Its position is that of its middle.
class AnimatedUIElement : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector2d Position() const { return {x() + width() / 2, y() + height() / 2}; }
    void MoveTo(Vector2d centre) { setPosition({centre.x - width() / 2, centre.y - height() / 2}); }

protected:
    /// `to` is asked every frame, so the target may move.
    Tween Fly(Vector2d from, std::function<Vector2d()> to, double seconds, Ease ease);
    Tween Scale(double from, double to, double seconds);

    Inject<GameConfig> gameConfig;
    TEMPLATE_OPTION(VuskImage*, image);
};

/// The middle of an item on the canvas.
Vector2d CentreOf(const QQuickItem& item);

}  // namespace vusk
