#pragma once

#include <QImage>
#include <QLineF>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vusk {

/// Draws smooth lines with round ends and joints into an opaque image. A line is laid out whole
/// and then painted in one go, so a translucent one does not darken where it overlaps itself.
/// `QPainter` does the same several times more slowly, too slowly for a map full of routes.
///
/// Units that drive the same way draw the same lines one after the other, a route and its shadow
/// in turn, so the last two lines laid out are kept and painted again when they come back.
class StrokeRasterizer {
public:
    explicit StrokeRasterizer(QImage& target) : target(target) {}

    /// The segments are in the image's pixels.
    void Draw(std::span<const QLineF> segments, double width, QRgb color, double opacity);
    /// Fills a convex polygon, its corners in the image's pixels and in either order, with edges
    /// smoothed as wide as a pixel. Cheaper than `QPainter` for the many small discs of a map. A
    /// pixel's coverage follows its distance from the nearest edge, so it suits blunt corners:
    /// the tip of a sharp one comes out a little too strong.
    void FillConvex(std::span<const QPointF> corners, QRgb color, double opacity);

private:
    /// Pixels side by side in one row, counted from the image's first.
    struct Span {
        int row = 0;
        int begin = 0;
        int end = 0;
        /// The row's span added before, or `NoSpan`.
        int previousInRow = -1;
    };
    static constexpr int NoSpan = -1;

    /// A line laid out: how much of each pixel it covers, zero outside its spans.
    struct Stroke {
        std::vector<QLineF> segments;
        double width = 0;
        std::vector<std::uint8_t> coverage;
        std::vector<Span> spans;
        /// The newest span of each row, or `NoSpan`.
        std::vector<int> lastSpanOfRow;
        bool isUsed = false;
    };

    /// The inner side of a polygon's edge: `alongX` · x + `alongY` · y - `offset` is how far a
    /// point lies inside it, in pixels.
    struct Edge {
        double alongX = 0;
        double alongY = 0;
        double offset = 0;

        double Depth(double x, double y) const { return alongX * x + alongY * y - offset; }
    };

    void LayOut(Stroke& stroke, std::span<const QLineF> segments, double width);
    void AddSegment(Stroke& stroke, QPointF from, QPointF to, double width);
    /// Joins the span to the row's last one where they meet.
    static void AddSpan(Stroke& stroke, int row, int begin, int end);
    void Paint(const Stroke& stroke, QRgb color, double opacity);

    QImage& target;
    std::array<Stroke, 2> strokes;
    /// Of the polygon being filled.
    std::vector<Edge> edges;
    /// The one laid out last.
    std::size_t newest = 0;
};

}  // namespace vusk
