#pragma once

#include <QPainter>
#include <span>

#include "platform/base/Color.h"
#include "platform/base/Vectors.h"
#include "platform/slippy_map/StrokeRasterizer.h"

namespace vusk {

class MapCamera;
class SlippyMap;

/// A rectangle on the ground, in world units.
struct GroundRect {
    double minX = 0;
    double minZ = 0;
    double maxX = 0;
    double maxZ = 0;

    bool IsEmpty() const { return minX >= maxX || minZ >= maxZ; }
    bool Contains(Vector3 point) const;
    GroundRect Intersected(const GroundRect& other) const;
    GroundRect Grown(double margin) const;
};

/// All the ground that the camera sees, and a little more at the near corners.
GroundRect VisibleGround(const MapCamera& camera);

/// Diagonal stripes that stick to the ground.
struct Stripes {
    /// A stripe begins here.
    Vector3 anchor;
    /// From one stripe to the next along x, in world units.
    double period = 100;
    /// The painted share of a period.
    double coverage = 0.5;
};

/// Paints shapes that lie on the map, as the camera sees them. Positions and widths are in world
/// units. Shapes may be of any size: they are clipped to the view first.
class GroundPainter {
public:
    /// `picture` is opaque and stands for the whole screen.
    GroundPainter(QImage& picture, const SlippyMap& map, const MapCamera& camera);

    const SlippyMap& Map() const { return map; }
    const MapCamera& Camera() const { return camera; }
    const GroundRect& Visible() const { return visible; }

    /// Has hard edges, so that translucent neighbours meet without a seam.
    void FillRect(const GroundRect& rect, Color color);
    /// Stripes too fine to be seen become an even tint.
    void FillStripes(const GroundRect& rect, const Stripes& stripes, Color color);
    void FillPolygon(std::span<const Vector3> corners, Color color);
    void FillCircle(Vector3 center, double radius, Color color);
    /// With round ends and joints. It is as wide everywhere as it would be at the map's centre.
    void DrawLine(std::span<const Vector3> points, double width, Color color);
    void DrawLine(Vector3 from, Vector3 to, double width, Color color);

    /// For text and whatever stands above the ground, together with `ToCanvas`. Its
    /// coordinates are canvas pixels, y down.
    QPainter& Canvas() { return painter; }
    QPointF ToCanvas(Vector3 world) const;

private:
    void Fill(std::span<const Vector3> corners, Color color, bool isSmooth);

    QPainter painter;
    StrokeRasterizer strokes;
    /// Of the line being drawn, in the picture's pixels.
    std::vector<QLineF> segments;
    /// Of the disc being filled, in the picture's pixels.
    std::vector<QPointF> outline;
    /// Pixels of the picture to a canvas pixel.
    double resolution;
    const SlippyMap& map;
    const MapCamera& camera;
    GroundRect visible;
    /// What shapes are cut to: wide enough that no cut end shows.
    GroundRect clip;
};

}  // namespace vusk
