#pragma once

#include "platform/base/Color.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

class VuskImage;

/// A button with a unit's picture and a count.
class UnitButton : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnitCount(int count) { SetText(std::to_string(count)); }
    void SetSprite(std::string_view sprite);
    void SetMainColor(Color color);

private:
    TEMPLATE_FIELD(VuskImage*, image);
    /// Anything with a `color`.
    TEMPLATE_FIELD(QQuickItem*, imageBgCount);
};

}  // namespace vusk
