#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Marks one of the screens from which `MultiSceneController` picks.
class LoadingScreen : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
