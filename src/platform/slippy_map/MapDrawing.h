#pragma once

#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/engine/Owner.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

class GroundPainter;

/// What lies on what, from the bottom to the top.
enum class DrawOrder { Buildings, Grid, Shapes, Lines, LineMarkers, Text };

/// Something painted onto the ground, above the tiles and below all labels. Hand it to
/// `SlippyMap::AddDrawing`, and call `SlippyMap::Redraw` when it changes. It is asked to draw only
/// while the window is shown, so laying out belongs in `Draw`.
class MapDrawing : public Owner {
public:
    explicit MapDrawing(DrawOrder order) : order(order) {}
    virtual ~MapDrawing() = default;

    DrawOrder Order() const { return order; }
    virtual void Draw(GroundPainter& painter) const = 0;

private:
    DrawOrder order;
};

/// A drawing to keep as a member, for a class that paints in a method of its own.
class MapDrawingHook final : public MapDrawing {
public:
    MapDrawingHook(DrawOrder order, std::function<void(GroundPainter&)> paint)
        : MapDrawing(order), paint(std::move(paint)) {}

    void Draw(GroundPainter& painter) const override { paint(painter); }

private:
    std::function<void(GroundPainter&)> paint;
};

/// A closed outline through places, with an optional fill.
class MapPolygon final : public MapDrawing {
public:
    MapPolygon() : MapDrawing(DrawOrder::Shapes) {}

    void Draw(GroundPainter& painter) const override;

    std::vector<LngLat> points;
    Color borderColor;
    /// In world units.
    double borderWidth = 1;
    Color fillColor{0, 0, 0, 0};
};

}  // namespace vusk
