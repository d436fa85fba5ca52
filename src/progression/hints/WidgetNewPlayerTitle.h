#pragma once

#include "progression/hints/WidgetNewUnlock.h"

namespace vusk {

/// The "new" badge of a title, or of a button that leads to the titles.
class WidgetNewPlayerTitle : public WidgetNewMenuItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnHintsChanged() override;
};

}  // namespace vusk
