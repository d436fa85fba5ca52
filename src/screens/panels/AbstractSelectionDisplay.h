#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class VuskImage;
class VuskText;

/// The block of a bottom panel that names and pictures the selected building or unit.
class AbstractSelectionDisplay : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    std::string SelectionName() const;
    void SetSelectionName(std::string_view plain);
    void SetSelectionDescription(std::string_view plain);

protected:
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskText*, textSelectionName);
    TEMPLATE_FIELD(VuskText*, textSelectionDescription);
    /// Anything with a `color`.
    TEMPLATE_FIELD(QQuickItem*, frame);
    TEMPLATE_FIELD(VuskImage*, icon);
};

}  // namespace vusk
