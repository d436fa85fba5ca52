/*
 * Offers zoom, 3D buildings and coordinate conversion through `SlippyMap`, while the view
 * position, user control and focus operations end in one throwing helper. Code that holds an
 * `IVuskMap` can therefore get an exception even from a plain getter such as `Coords`.
 */
#pragma once

#include "map/view/IVuskMap.h"
#include "platform/engine/Inject.h"

namespace vusk {

class SlippyMap;

/// An unfinished second adapter, whose map units are Mercator metres. Nothing binds it; the
/// operations that it lacks throw `std::logic_error`.
class VuskMapboxMap final : public IVuskMap {
public:
    void Initialize();

    float Zoom() const override;
    void SetZoom(float value) override;
    void Enable3d(bool value) override;
    double MapScale() const override;
    Vector2d WorldToGeoPosition(Vector3 world) const override;
    // Default arguments follow the static type, so the one-argument calls inside the class need
    // the default repeated here.
    Vector3 GeoToWorldPosition(Vector2d coords, bool queryHeight = false) const override;
    double GetDistanceInMeters(Vector2d a, Vector2d b) const override;

    Vector2d Coords() const override { NotImplemented(); }
    LngLatFloat CoordsFloat() const override { NotImplemented(); }
    bool AllowUserControl() const override { NotImplemented(); }
    void SetAllowUserControl(bool) override { NotImplemented(); }
    void Focus(Vector2d, bool, bool, float) override { NotImplemented(); }
    void SetPreviousFocusTarget(Vector2d, float) override { NotImplemented(); }
    void UndoFocus(std::optional<Vector2d>) override { NotImplemented(); }
    void ZoomWithAnimation(float, bool, std::function<void()>, float) override { NotImplemented(); }

private:
    // `[[noreturn]]` lets overrides with a return type consist of this call alone.
    [[noreturn]] static void NotImplemented();

    Inject<SlippyMap> map;
};

}  // namespace vusk
