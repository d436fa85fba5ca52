#pragma once

#include "progression/hints/WidgetNewUnlock.h"

namespace vusk {

/// The "new" badge of the way into the profile: new avatar pieces and new titles together.
class WidgetNewAvatarOrPlayerTitle : public WidgetNewUnlock {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnHintsChanged() override;
};

}  // namespace vusk
