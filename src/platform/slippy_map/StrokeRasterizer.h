#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace vusk {

/// Draws smooth lines with round ends and joints into an opaque image. A line is gathered segment
/// by segment and then painted in one go, so a translucent one does not darken where it overlaps
/// itself. `QPainter` does the same several times more slowly, too slowly for a map full of routes.
class StrokeRasterizer {
public:
    explicit StrokeRasterizer(QImage& target) : target(target) {}

    /// In the image's pixels.
    void AddSegment(QPointF from, QPointF to, double width);
    /// Paints what was added since the last call.
    void Paint(QRgb color, double opacity);

private:
    /// Pixels side by side, counted from the image's first.
    struct Span {
        int begin = 0;
        int end = 0;
    };

    QImage& target;
    std::vector<std::uint8_t> coverage;  // Zero outside the spans.
    std::vector<Span> spans;
};

}  // namespace vusk
