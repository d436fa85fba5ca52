#include "platform/slippy_map/StrokeRasterizer.h"

#include "platform/base/Math.h"
#include "platform/slippy_map/Pixels.h"

namespace vusk {

constexpr double FullCoverage = 255;

void StrokeRasterizer::AddSegment(QPointF from, QPointF to, double width) {
    const int columns = target.width();
    coverage.resize(static_cast<std::size_t>(columns) * target.height());
    if (from.y() > to.y()) std::swap(from, to);
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double inverseSquare = dx != 0 || dy != 0 ? 1 / (dx * dx + dy * dy) : 0;
    // Coverage falls from whole to none across the pixel that the edge runs through.
    const double reach = width / 2 + 0.5;
    const double reachSquared = reach * reach;
    const double innerSquared = reach > 1 ? (reach - 1) * (reach - 1) : -1;

    const int endRow = std::min(Math::CeilToInt(to.y() + reach), target.height());
    for (int row = std::max(Math::FloorToInt(from.y() - reach), 0); row < endRow; ++row) {
        // Only the stretch of the segment within reach of this row can touch it.
        const double y = row + 0.5 - from.y();
        const double upper = dy > 0 ? dx * Math::Clamp01((y - reach) / dy) : 0;
        const double lower = dy > 0 ? dx * Math::Clamp01((y + reach) / dy) : dx;
        const int begin = std::max(Math::FloorToInt(from.x() + std::min(upper, lower) - reach), 0);
        const int end =
            std::min(Math::CeilToInt(from.x() + std::max(upper, lower) + reach), columns);
        if (begin >= end) continue;

        spans.push_back({row * columns + begin, row * columns + end});
        std::uint8_t* covered = &coverage[spans.back().begin];
        double x = begin + 0.5 - from.x();
        for (int column = begin; column < end; ++column, ++x, ++covered) {
            if (*covered == FullCoverage) continue;
            const double along = Math::Clamp01((x * dx + y * dy) * inverseSquare);
            const double offX = x - along * dx;
            const double offY = y - along * dy;
            // Most pixels lie wholly inside or outside; only those on the edge need the root.
            const double distanceSquared = offX * offX + offY * offY;
            if (distanceSquared >= reachSquared) continue;
            const double share = distanceSquared <= innerSquared
                                     ? 1
                                     : Math::Clamp01(reach - std::sqrt(distanceSquared));
            *covered = std::max(*covered, static_cast<std::uint8_t>(share * FullCoverage));
        }
    }
}

void StrokeRasterizer::Paint(QRgb color, double opacity) {
    const auto strength = static_cast<std::uint32_t>(Math::Clamp01(opacity) * Pixels::WholeWeight);
    auto* pixels = reinterpret_cast<QRgb*>(target.bits());
    std::uint8_t* covered = coverage.data();
    for (const Span& span : spans) {
        for (int i = span.begin; i < span.end; ++i) {
            if (covered[i] == 0) continue;
            const std::uint32_t weight = (covered[i] + 1U) * strength / Pixels::WholeWeight;
            pixels[i] = Pixels::Mix(pixels[i], color, weight);
            covered[i] = 0;
        }
    }
    spans.clear();
}

}  // namespace vusk
