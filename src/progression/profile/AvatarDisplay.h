#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Draws a player's avatar.
/// Placeholder: it shows the dispatcher.
class AvatarDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
