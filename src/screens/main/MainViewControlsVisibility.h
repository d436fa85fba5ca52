#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class HotspotCanvasController;
class OperationCanvasController;

/// Holds the map's controls, and fades them away while an operation's or a hotspot's panel is open.
class MainViewControlsVisibility : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetMainControlsVisible(bool value);

private:
    void Start() override;

    Inject<HotspotCanvasController> hotspotCanvasController;
    Inject<OperationCanvasController> operationCanvasController;

    TweenHandle fade;
};

}  // namespace vusk
