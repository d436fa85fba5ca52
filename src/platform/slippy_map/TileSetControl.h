#pragma once

#include <map>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class Fingers;
class MapCamera;
class SlippyMap;
struct Finger;

/// Lets the player's hands move the map: the ground stays under a dragging finger, and between two
/// pinching ones. Positions are canvas pixels, y down.
class TileSetControl : public Owner {
public:
    /// How large the map is laid out, in its own pixels and in world units.
    struct Size {
        int width = 0;
        int height = 0;
        double sceneWidth = 0;
        double sceneHeight = 0;
    };

    void Initialize();
    void Tick();

    /// Zooms by so many levels over the next few frames, and keeps the ground under `position`
    /// where it is.
    void ZoomAt(Vector2d position, float levels);

    /// The fingers that hold the map.
    int TouchCount() const { return isMapDrag ? static_cast<int>(fingers.size()) : 0; }
    /// Set by what lies on the map and takes the press itself, to have it drag the map all the
    /// same.
    void SetMapDrag(bool value);

    bool allowUserControl = true;
    bool allowZoom = true;
    Size size;

    Event<> OnMapPress;
    /// For each finger that lets go.
    Event<> OnMapRelease;

private:
    void Press(const Finger& finger);
    void Move(const Finger& finger);
    void Release(const Finger& finger);
    void MoveGround(Vector2d from, Vector2d to, float zoomLevels);

    Inject<Fingers> input;
    Inject<SlippyMap> map;
    Inject<MapCamera> camera;

    std::map<int, Vector2d> fingers;
    bool isMapDrag = false;
    Vector2d wheelPosition;
    float wheelLevelsLeft = 0;
};

}  // namespace vusk
