#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Lights its children one after another, each time it is enabled, so that they twinkle out of
/// step.
class RewardSparklesRandomizer : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine EnableSparkles();

    TEMPLATE_LIST(QQuickItem, sparkles);
};

}  // namespace vusk
