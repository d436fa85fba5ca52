#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class HotspotCommands;

/// Holds the hotspot panel.
class HotspotCanvas : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsCommandsVisible() const;
    HotspotCommands* ShowCommands();
    void Dismiss();

private:
    void Awake() override;

    TEMPLATE_FIELD(HotspotCommands*, hotspotCommands);
};

/// Opens and closes the hotspot panel. Every way of closing it leads through here.
class HotspotCanvasController : public Owner {
public:
    void Initialize();
    /// Null while the panel is not loaded.
    HotspotCommands* ShowHotspotCommands();
    void Dismiss();

    Event<> OnShowCommands;
    Event<> OnHideCommands;

private:
    HotspotCanvas* Canvas();
    void OnOpenShopFromScript();

    Inject<GameController> gameController;
    Handle<HotspotCanvas> hotspotCanvas;
};

}  // namespace vusk
