#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "ui/labels/LabelSpawnRoots.h"

namespace vusk {

class GameConfig;
class GameController;
class IVuskMap;
class LabelFactory;
class MapCamera;
class TileSetControl;
class TutorialInteractionController;
enum class SnapTargetId;

/// The label that follows a map object, shows its state and takes its taps.
///
/// A label is state only. While it is on the screen the `LabelCanvas` lends it a face, which asks
/// it how to look. Its animations are functions of the time since they began, so that one which
/// nobody sees costs nothing.
class AbstractVuskLabel : public Behaviour {
public:
    /// At this alpha and below, taps go through.
    static constexpr float UnselectableAlpha = 0.25F;

    virtual bool IsSelected() const { return isSelected; }
    virtual void SetIsSelected(bool value) { isSelected = value; }
    bool IsSelectable() const { return isSelectable; }
    void SetIsSelectable(bool value);
    /// Starts or stops the pulse.
    void SetIsHighlighted(bool value);
    /// The short flash after a tap.
    void ClickHighlight();
    bool IsDebugEnabled() const { return isDebugEnabled; }
    void SetIsDebugEnabled(bool value) { isDebugEnabled = value; }
    void ToggleDebug() { isDebugEnabled = !isDebugEnabled; }

    /// Fades to `minAlpha`, or back to 1.
    void SetTransparent(bool value, float minAlpha);
    void SetTransparentInstantly(bool value);

    void SetPosition(Vector3 world) { worldPosition = world; }
    /// Whether the label has been given a place on the map yet.
    bool IsPlaced() const { return worldPosition.has_value(); }
    /// Canvas pixels from the bottom left corner, y up, and the depth before the camera. Far off
    /// the screen until the label is placed.
    Vector3 ScreenPosition() const;
    /// The same point as the position of an item, y down.
    Vector2d AnchoredPosition() const;
    /// The point of the map under a screen point; the origin, and logged, when there is none.
    Vector3 GetWorldFromScreenPosition(Vector2d screenPoint) const;
    const MapCamera& ReferenceCam() const { return *referenceCam; }

    LabelRoot Root() const { return root; }
    /// Draws it over all that is under that root already.
    void SetRoot(LabelRoot value);
    void SetAsLastSibling();
    /// A label with a higher number is drawn over the others of its root.
    std::uint32_t SiblingOrder() const { return siblingOrder; }

    /// Lets a tutorial's arrow point at it.
    void AddSnapTarget(SnapTargetId targetId) { addedSnapTargets.push_back(targetId); }
    virtual std::vector<SnapTargetId> SnapTargets() const { return addedSnapTargets; }
    /// While the hotspot tutorial runs, stops taking taps that the step does not ask for.
    virtual void OnCheckHotspotTutorialSelectable() {}

    void OnPointerDown() const;
    /// `distance` lies between press and release, in canvas pixels.
    void OnPointerClick(int pointerId, double distance);

    // What its face asks.
    virtual std::string_view TemplateName() const = 0;
    virtual bool IsShown() const { return true; }
    virtual std::string DebugText() const { return {}; }
    float Scale() const;
    float Alpha() const;
    float ClickHighlightAlpha() const;
    bool TakesTaps() const;
    float Zoom() const;

    Event<> OnClick;

protected:
    virtual float ScaleForZoom(float zoom) const;
    virtual float AlphaForZoom(float /*zoom*/) const { return 1; }
    virtual bool CanClickLabel() const { return true; }

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IVuskMap> vuskMap;
    Inject<TutorialInteractionController> tutorialInteractionController;
    Handle<LabelFactory> labelFactory;

private:
    friend class LabelFactory;

    struct Fade {
        double startTime = 0;
        float from = 1;
        float to = 1;
        /// Whether taps are taken is decided when a fade starts and when it ends, not in between.
        bool takesTapsMeanwhile = true;
    };

    float SelectableAlpha() const;

    Inject<MapCamera> referenceCam;
    Inject<TileSetControl> mapControl;

    std::optional<Vector3> worldPosition;
    LabelRoot root = LabelRoot::Generic;
    std::uint32_t siblingOrder = 0;
    Fade fade;
    std::optional<double> highlightStartTime;
    std::optional<double> clickTime;
    std::vector<SnapTargetId> addedSnapTargets;
    bool isSelected = false;
    bool isSelectable = true;
    bool isDebugEnabled = false;
};

}  // namespace vusk
