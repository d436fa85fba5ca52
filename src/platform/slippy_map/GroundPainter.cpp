#include "platform/slippy_map/GroundPainter.h"

#include "platform/base/Math.h"
#include "platform/slippy_map/MapCamera.h"

namespace vusk {
namespace {

constexpr double ClipMargin = 30;
/// In canvas pixels.
constexpr double FinestStripes = 14;
constexpr int CircleCorners = 28;
constexpr float FaintestAlpha = 1.0F / 255;

QColor ToQColor(Color color) {
    return QColor::fromRgbF(color.r, color.g, color.b, Math::Clamp01(color.a));
}

/// The side of a line on the ground where x·`alongX` + z·`alongZ` is at least `limit`.
struct HalfPlane {
    double alongX = 0;
    double alongZ = 0;
    double limit = 0;

    double Depth(Vector3 point) const { return point.x * alongX + point.z * alongZ - limit; }
};

std::array<HalfPlane, 4> SidesOf(const GroundRect& rect) {
    return {{{1, 0, rect.minX}, {-1, 0, -rect.maxX}, {0, 1, rect.minZ}, {0, -1, -rect.maxZ}}};
}

std::array<Vector3, 4> CornersOf(const GroundRect& rect) {
    return {{{rect.minX, 0, rect.minZ},
             {rect.maxX, 0, rect.minZ},
             {rect.maxX, 0, rect.maxZ},
             {rect.minX, 0, rect.maxZ}}};
}

std::vector<Vector3> CutPolygon(std::span<const Vector3> corners, const HalfPlane& side) {
    std::vector<Vector3> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 from = corners[i];
        const Vector3 to = corners[(i + 1) % corners.size()];
        const double fromDepth = side.Depth(from);
        const double toDepth = side.Depth(to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// False when nothing of the segment is left.
bool CutSegment(Vector3& from, Vector3& to, const GroundRect& rect) {
    for (const HalfPlane& side : SidesOf(rect)) {
        const double fromDepth = side.Depth(from);
        const double toDepth = side.Depth(to);
        if (fromDepth < 0 && toDepth < 0) return false;
        if (fromDepth >= 0 && toDepth >= 0) continue;
        (fromDepth < 0 ? from : to) = from + (to - from) * (fromDepth / (fromDepth - toDepth));
    }
    return true;
}

}  // namespace

bool GroundRect::Contains(Vector3 point) const {
    return point.x >= minX && point.x <= maxX && point.z >= minZ && point.z <= maxZ;
}

GroundRect GroundRect::Intersected(const GroundRect& other) const {
    return {std::max(minX, other.minX), std::max(minZ, other.minZ), std::min(maxX, other.maxX),
            std::min(maxZ, other.maxZ)};
}

GroundRect GroundRect::Grown(double margin) const {
    return {minX - margin, minZ - margin, maxX + margin, maxZ + margin};
}

GroundRect VisibleGround(const MapCamera& camera) {
    const Vector3 nearest = camera.ViewportToGround({1, 0}).value_or(Vector3{});
    const Vector3 farthest = camera.ViewportToGround({1, 1}).value_or(Vector3{});
    return {-farthest.x, nearest.z, farthest.x, farthest.z};
}

GroundPainter::GroundPainter(QImage& picture, const SlippyMap& map, const MapCamera& camera)
    : painter(&picture),
      strokes(picture),
      resolution(picture.width() / camera.ScreenSize().x),
      map(map),
      camera(camera),
      visible(VisibleGround(camera)),
      clip(visible.Grown(ClipMargin)) {
    painter.scale(resolution, resolution);
}

QPointF GroundPainter::ToCanvas(Vector3 world) const {
    const Vector3 point = camera.WorldToScreenPoint(world);
    return {point.x, camera.ScreenSize().y - point.y};
}

void GroundPainter::FillRect(const GroundRect& rect, Color color) {
    const GroundRect shown = rect.Intersected(clip);
    if (!shown.IsEmpty()) Fill(CornersOf(shown), color, false);
}

void GroundPainter::FillStripes(const GroundRect& rect, const Stripes& stripes, Color color) {
    const GroundRect shown = rect.Intersected(clip);
    if (shown.IsEmpty() || color.a < FaintestAlpha) return;
    if (stripes.period * camera.PixelsPerUnit(camera.Distance()) < FinestStripes)
        return FillRect(shown, color.WithAlpha(color.a * static_cast<float>(stripes.coverage)));

    // Along a stripe, x - z is constant.
    const double lowest = shown.minX - shown.maxZ;
    const double phase = stripes.anchor.x - stripes.anchor.z;
    const double first = phase + std::floor((lowest - phase) / stripes.period) * stripes.period;
    const int count = Math::CeilToInt((shown.maxX - shown.minZ - first) / stripes.period);
    for (int i = 0; i < count; ++i) {
        const double start = first + i * stripes.period;
        const double end = start + stripes.period * stripes.coverage;
        Fill(CutPolygon(CutPolygon(CornersOf(shown), {1, -1, start}), {-1, 1, -end}), color, false);
    }
}

void GroundPainter::FillPolygon(std::span<const Vector3> corners, Color color) {
    if (color.a < FaintestAlpha) return;
    if (std::ranges::all_of(corners, [this](Vector3 corner) { return clip.Contains(corner); }))
        return Fill(corners, color, true);

    std::vector<Vector3> shown(corners.begin(), corners.end());
    for (const HalfPlane& side : SidesOf(clip)) shown = CutPolygon(shown, side);
    Fill(shown, color, true);
}

void GroundPainter::FillCircle(Vector3 center, double radius, Color color) {
    if (color.a < FaintestAlpha || !visible.Grown(radius).Contains(center)) return;
    static const std::array<Vector3, CircleCorners> Unit = [] {
        std::array<Vector3, CircleCorners> unit;
        for (int i = 0; i < CircleCorners; ++i) {
            const double angle = 2 * std::numbers::pi * i / CircleCorners;
            unit[i] = {std::cos(angle), 0, std::sin(angle)};
        }
        return unit;
    }();
    std::array<Vector3, CircleCorners> corners;
    for (int i = 0; i < CircleCorners; ++i) corners[i] = center + Unit[i] * radius;

    // The painter's own smoothing is several times slower, and a map has many discs.
    const auto fill = [&](std::span<const Vector3> shown) {
        outline.clear();
        for (const Vector3& corner : shown) outline.push_back(ToCanvas(corner) * resolution);
        strokes.FillConvex(outline, ToQColor(color).rgb(), color.a);
    };
    if (std::ranges::all_of(corners, [this](Vector3 corner) { return clip.Contains(corner); }))
        return fill(corners);
    std::vector<Vector3> shown(corners.begin(), corners.end());
    for (const HalfPlane& side : SidesOf(clip)) shown = CutPolygon(shown, side);
    fill(shown);
}

void GroundPainter::DrawLine(Vector3 from, Vector3 to, double width, Color color) {
    DrawLine(std::array{from, to}, width, color);
}

void GroundPainter::DrawLine(std::span<const Vector3> points, double width, Color color) {
    if (color.a < FaintestAlpha || width <= 0) return;
    const double pixels = width * camera.PixelsPerUnit(camera.Distance()) * resolution;
    segments.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector3 from = points[i - 1];
        Vector3 to = points[i];
        if (CutSegment(from, to, clip))
            segments.emplace_back(ToCanvas(from) * resolution, ToCanvas(to) * resolution);
    }
    strokes.Draw(segments, pixels, ToQColor(color).rgb(), color.a);
}

void GroundPainter::Fill(std::span<const Vector3> corners, Color color, bool isSmooth) {
    if (corners.size() < 3 || color.a < FaintestAlpha) return;
    QPolygonF outline;
    for (const Vector3& corner : corners) outline << ToCanvas(corner);
    painter.setRenderHint(QPainter::Antialiasing, isSmooth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    painter.drawPolygon(outline);
}

}  // namespace vusk
