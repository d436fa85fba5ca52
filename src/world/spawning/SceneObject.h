#pragma once

#include <functional>
#include <memory>
#include <span>

#include "map/geo/ICoords.h"
#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class AbstractVuskLabel;
class AudioController;
class GameConfig;
class GameController;
class IGameSettings;
class IVuskMap;
class LabelFactory;
class MapPolygon;
class SceneObjects;
class SlippyMap;
struct LngLat;
enum class SnapTargetId;

/// Something on the map: a building, a unit, an operation. It follows its record's coordinates
/// every frame, and owns the label that shows it and takes its taps. One without a label is never
/// selectable or selected.
class SceneObject : public Behaviour, public ICoords {
public:
    using CircleCallback = std::function<void(std::span<const LngLat> points, LngLat center)>;

    SceneObject();
    ~SceneObject() override;

    virtual void SetCoords(Vector2d value) = 0;
    /// As of the last frame.
    Vector3 WorldPosition() const { return worldPosition; }

    AbstractVuskLabel* Label() const { return label; }
    virtual void LabelOnClick() { OnClick(*this); }

    bool IsHighlighted() const { return isHighlighted; }
    void SetIsHighlighted(bool value);
    virtual bool IsSelectable() const;
    virtual void SetIsSelectable(bool value);
    virtual bool IsSelected() const;
    virtual void SetIsSelected(bool value);
    virtual void SetTransparent(bool value, bool instantly);
    void ClickHighlight();
    void SetLabelAsLastSibling();
    /// Lets a tutorial's arrow point at the label.
    void AddSnapTarget(SnapTargetId targetId);
    void ToggleDebug();

    /// Draws a circle on the ground around it, in place of any earlier one.
    void DrawCircle(float radiusMeters, Color color, const CircleCallback& callback = {});
    void DestroyCircle();

    Event<SceneObject&> OnClick;
    Event<> OnDestroyed;

protected:
    /// Called once, at the start, with what the factory made for the record.
    void SetLabel(AbstractVuskLabel* newLabel);
    /// Null until the canvases are loaded.
    LabelFactory* GetLabelFactory() const;
    /// What `DrawCircle` drew, or null.
    MapPolygon* Circle() const { return circleDrawingPoly.get(); }

    void LateUpdate() override;
    void OnDestroy() override;

    Inject<AudioController> audioController;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<IVuskMap> vuskMap;
    Inject<SceneObjects> sceneObjects;
    Inject<SlippyMap> slippyMap;

private:
    Handle<AbstractVuskLabel> label;
    std::unique_ptr<MapPolygon> circleDrawingPoly;
    Vector3 worldPosition;
    bool isHighlighted = false;
};

}  // namespace vusk
