/*
 * Paints smooth-edged strokes and convex shapes into the target image. A stroke takes two steps:
 * `LayOut` measures how far each pixel is covered, into a mask with a list of spans, and `Paint`
 * blends a colour through it. Two laid-out strokes are kept, so a line drawn again with another
 * colour or opacity skips the measuring. `FillConvex` needs no mask and blends directly. Both
 * find, row by row, a wholly covered inside and measure only the pixels around it.
 */
#include "platform/slippy_map/StrokeRasterizer.h"

#include <cstring>
#include <limits>

#include "platform/base/Math.h"
#include "platform/slippy_map/Pixels.h"

namespace vusk {
namespace {

constexpr double FullCoverage = 255;
constexpr QRgb Opaque = 0xFF000000;
/// Keeps a pixel on the edge of a stroke out of its inside, however the sums round.
constexpr double Doubt = 1e-6;

/// The stretch of a row that lies within `radius` of a segment, in the segment's own coordinates.
struct Stretch {
    // Starts out reversed, which means empty, so the first `Take` sets both bounds.
    double begin = std::numeric_limits<double>::infinity();
    double end = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return begin > end; }
    void Take(double from, double to) {
        begin = std::min(begin, from);
        end = std::max(end, to);
    }
};

/// The segment runs from the origin to (`dx`, `dy`), `dy` not negative, and is `length` long. A
/// stroke is the segment's band together with a disc at each end, so it meets a row in one
/// stretch.
Stretch Crossing(double y, double dx, double dy, double length, double radius) {
    Stretch stretch;
    const auto disc = [&](double centerX, double centerY) {
        const double room = radius * radius - (y - centerY) * (y - centerY);
        if (room < 0) return;
        const double half = std::sqrt(room);
        stretch.Take(centerX - half, centerX + half);
    };
    disc(0, 0);
    disc(dx, dy);
    // A mere point has no direction to divide by; its disc is the whole stroke.
    if (length == 0) return stretch;

    // Inside the band a point lies between the ends (along the segment) and within the radius
    // of it (across it); both are straight in x.
    const double alongX = dx / length;
    const double alongY = dy / length;
    double begin = -std::numeric_limits<double>::infinity();
    double end = std::numeric_limits<double>::infinity();
    if (alongX != 0) {
        // The distance along the segment is x * alongX + y * alongY. Setting it to 0 and to
        // `length` gives the two ends in x, which change places when the segment runs to the left.
        const double first = -y * alongY / alongX;
        const double last = (length - y * alongY) / alongX;
        begin = std::min(first, last);
        end = std::max(first, last);
    } else if (y < 0 || y > length) {
        // The segment is upright and the row passes above or below it, so at most the discs are
        // met.
        return stretch;
    }
    if (alongY != 0) {
        // The distance across is x * alongY - y * alongX, solved here for plus and minus the
        // radius. `alongY` is positive, because `dy` is not negative, so the bounds keep their
        // order.
        begin = std::max(begin, (y * alongX - radius) / alongY);
        end = std::min(end, (y * alongX + radius) / alongY);
    } else if (std::abs(y) > radius) {
        return stretch;
    }
    if (begin <= end) stretch.Take(begin, end);
    return stretch;
}

/// Where the row at `y` lies at least `depth` inside all edges, in x.
template <typename Edge>
Stretch Inside(std::span<const Edge> edges, double y, double depth) {
    Stretch stretch{-std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity()};
    for (const Edge& edge : edges) {
        // Depth is alongX * x + alongY * y - offset, so an edge asks that alongX * x be at least
        // this limit. Dividing by a negative `alongX` turns the lower bound into an upper one. A
        // negative `depth` widens the shape.
        const double limit = depth + edge.offset - edge.alongY * y;
        if (edge.alongX > 0) {
            stretch.begin = std::max(stretch.begin, limit / edge.alongX);
        } else if (edge.alongX < 0) {
            stretch.end = std::min(stretch.end, limit / edge.alongX);
        } else if (limit > 0) {
            // A level edge bounds no x: it admits the whole row or, as here, none of it.
            return {};
        }
    }
    return stretch;
}

bool IsSameSegment(const QLineF& a, const QLineF& b) {
    // Exactly: `QLineF` would compare its points with a tolerance.
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

}  // namespace

void StrokeRasterizer::Draw(std::span<const QLineF> segments, double width, QRgb color,
                            double opacity) {
    const auto isSame = [&](const Stroke& stroke) {
        return stroke.isUsed && stroke.width == width &&
               std::ranges::equal(stroke.segments, segments, IsSameSegment);
    };
    // If the newest stroke differs, the other slot is tried and, failing that, overwritten. A line
    // drawn in turn at two widths is therefore laid out once for each width.
    if (!isSame(strokes[newest])) {
        newest = 1 - newest;
        if (!isSame(strokes[newest])) LayOut(strokes[newest], segments, width);
    }
    Paint(strokes[newest], color, opacity);
}

void StrokeRasterizer::LayOut(Stroke& stroke, std::span<const QLineF> segments, double width) {
    // The mask is zero outside the spans, so clearing these is enough and spares a pass over the
    // whole image. It must happen before the list is emptied.
    for (const Span& span : stroke.spans) {
        std::fill(stroke.coverage.begin() + span.begin, stroke.coverage.begin() + span.end, 0);
        stroke.lastSpanOfRow[span.row] = NoSpan;
    }
    stroke.spans.clear();
    stroke.coverage.resize(static_cast<std::size_t>(target.width()) * target.height());
    stroke.lastSpanOfRow.resize(target.height(), NoSpan);
    stroke.segments.assign(segments.begin(), segments.end());
    stroke.width = width;
    stroke.isUsed = true;
    for (const QLineF& segment : segments) AddSegment(stroke, segment.p1(), segment.p2(), width);
}

void StrokeRasterizer::AddSegment(Stroke& stroke, QPointF from, QPointF to, double width) {
    const int columns = target.width();
    // `Crossing` relies on a segment that does not run upwards.
    if (from.y() > to.y()) std::swap(from, to);
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    // Zero for a point, which makes `along` zero below, so the distance is taken from the point
    // itself.
    const double inverseSquare = dx != 0 || dy != 0 ? 1 / (dx * dx + dy * dy) : 0;
    // Coverage falls from whole to none across the pixel that the edge runs through.
    const double reach = width / 2 + 0.5;
    // A width of 3 gives a reach of 2: pixels up to 1 from the line are whole, those from 2 on are
    // untouched, and one at 1.25 gets 0.75, stored as 191. For a reach of 1 or less the -1 ensures
    // that no pixel passes as inside.
    const double reachSquared = reach * reach;
    const double innerSquared = reach > 1 ? (reach - 1) * (reach - 1) : -1;

    const int endRow = std::min(Math::CeilToInt(to.y() + reach), target.height());
    for (int row = std::max(Math::FloorToInt(from.y() - reach), 0); row < endRow; ++row) {
        const double y = row + 0.5 - from.y();
        const Stretch outer = Crossing(y, dx, dy, length, reach);
        if (outer.IsEmpty()) continue;
        // Pixel centres lie half a pixel into their columns.
        const double shift = from.x() - 0.5;
        const int begin = std::max(Math::FloorToInt(outer.begin + shift), 0);
        // Both bounds err outwards by up to a pixel or so. That is harmless, since `measure` skips
        // pixels out of reach.
        const int end = std::min(Math::FloorToInt(outer.end + shift) + 2, columns);
        if (begin >= end) continue;

        // The inside is wholly covered; only the pixels around it need measuring.
        int insideBegin = end;
        int insideEnd = end;
        if (reach > 1) {
            const Stretch inner = Crossing(y, dx, dy, length, reach - 1);
            if (!inner.IsEmpty()) {
                // Rounded inwards, unlike the outer bounds, because these pixels are filled
                // without being measured.
                insideBegin = std::clamp(Math::CeilToInt(inner.begin + shift + Doubt), begin, end);
                insideEnd =
                    std::clamp(Math::FloorToInt(inner.end + shift - Doubt) + 1, insideBegin, end);
            }
        }

        // Spans count from the start of the whole mask, not of the row, so that `LayOut` and
        // `Paint` can use them as they are.
        AddSpan(stroke, row, row * columns + begin, row * columns + end);
        std::uint8_t* const rowCoverage = &stroke.coverage[static_cast<std::size_t>(row) * columns];
        const auto measure = [&](int first, int last) {
            double x = first + 0.5 - from.x();
            for (int column = first; column < last; ++column, ++x) {
                std::uint8_t& covered = rowCoverage[column];
                if (covered == FullCoverage) continue;
                // The nearest point of the segment, as a share of its length; the clamp makes
                // pixels beyond an end measure from that end, which rounds it.
                const double along = Math::Clamp01((x * dx + y * dy) * inverseSquare);
                const double offX = x - along * dx;
                const double offY = y - along * dy;
                const double distanceSquared = offX * offX + offY * offY;
                if (distanceSquared >= reachSquared) continue;
                const double share = distanceSquared <= innerSquared
                                         ? 1
                                         : Math::Clamp01(reach - std::sqrt(distanceSquared));
                // The greater value is kept, not the sum, so overlapping segments do not grow
                // darker at their joint: 100 and 191 give 191.
                covered = std::max(covered, static_cast<std::uint8_t>(share * FullCoverage));
            }
        };
        measure(begin, insideBegin);
        std::memset(rowCoverage + insideBegin, static_cast<int>(FullCoverage),
                    insideEnd - insideBegin);
        measure(insideEnd, end);
    }
}

void StrokeRasterizer::AddSpan(Stroke& stroke, int row, int begin, int end) {
    // The spans of a row are kept apart, so that no pixel is painted twice. The segments of a
    // line overlap at their joints, so most new spans join the row's newest.
    Span* joined = nullptr;
    // Walks the row's spans from the newest back. With 10 to 20 and then 30 to 40 stored, a new 18
    // to 32 first joins the newest, making 18 to 40, then takes in the older one, making 10 to 40.
    for (int* link = &stroke.lastSpanOfRow[row]; *link != NoSpan;) {
        Span& span = stroke.spans[*link];
        // Spans that merely touch are joined too. One passed over here needs no second look after
        // the range grows, since it touches neither the new span nor the others.
        if (begin > span.end || end < span.begin) {
            link = &span.previousInRow;
            continue;
        }
        begin = std::min(begin, span.begin);
        end = std::max(end, span.end);
        if (!joined) {
            joined = &span;
            link = &span.previousInRow;
            continue;
        }
        // A swallowed span is emptied and unlinked but stays in the list, as the links are indices
        // that a removal would shift.
        span.end = span.begin;
        *link = span.previousInRow;
    }
    if (joined) {
        joined->begin = begin;
        joined->end = end;
        return;
    }
    stroke.spans.push_back({row, begin, end, stroke.lastSpanOfRow[row]});
    stroke.lastSpanOfRow[row] = static_cast<int>(stroke.spans.size()) - 1;
}

void StrokeRasterizer::FillConvex(std::span<const QPointF> corners, QRgb color, double opacity) {
    if (corners.size() < 3) return;
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF& from = corners[i];
        const QPointF& to = corners[(i + 1) % corners.size()];
        twiceArea += from.x() * to.y() - to.x() * from.y();
    }
    if (twiceArea == 0) return;
    // The sign of the area tells which way round the corners run, so either direction is accepted
    // and the edge normals below point inwards.
    const double inward = twiceArea > 0 ? 1 : -1;

    edges.clear();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -top;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF& from = corners[i];
        const QPointF& to = corners[(i + 1) % corners.size()];
        top = std::min(top, from.y());
        bottom = std::max(bottom, from.y());
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        // A repeated corner makes an edge without direction, which would divide by zero.
        if (length == 0) continue;
        const double alongX = -(to.y() - from.y()) / length * inward;
        const double alongY = (to.x() - from.x()) / length * inward;
        edges.push_back({alongX, alongY, alongX * from.x() + alongY * from.y()});
    }

    const auto strength = static_cast<std::uint32_t>(Math::Clamp01(opacity) * Pixels::WholeWeight);
    const QRgb solid = Opaque | color;
    const auto blend = [&](QRgb& pixel, std::uint32_t covered) {
        // Adding 1 lets full values reach the whole weight: 255 at opacity 1 gives 256 * 256 / 256
        // = 256. A coverage of 127 at opacity 0.5 gives 128 * 128 / 256 = 64, a quarter.
        const std::uint32_t weight = (covered + 1U) * strength / Pixels::WholeWeight;
        pixel = weight == Pixels::WholeWeight ? solid : Pixels::Mix(pixel, color, weight);
    };
    // Coverage falls from whole to none across the pixel that an edge runs through.
    constexpr double HalfPixel = 0.5;
    const int columns = target.width();
    const int endRow = std::min(Math::CeilToInt(bottom + HalfPixel), target.height());
    for (int row = std::max(Math::FloorToInt(top - HalfPixel), 0); row < endRow; ++row) {
        const double y = row + HalfPixel;
        const Stretch outer = Inside(std::span<const Edge>(edges), y, -HalfPixel);
        if (outer.IsEmpty()) continue;
        // Pixel centres lie half a pixel into their columns.
        const int begin = std::max(Math::CeilToInt(outer.begin - HalfPixel), 0);
        const int end = std::min(Math::FloorToInt(outer.end - HalfPixel) + 1, columns);
        if (begin >= end) continue;
        int insideBegin = end;
        int insideEnd = end;
        // Half a pixel within all edges a pixel is wholly covered. A narrow shape may have no such
        // stretch, and then the whole row is measured.
        if (const Stretch inner = Inside(std::span<const Edge>(edges), y, HalfPixel);
            !inner.IsEmpty()) {
            insideBegin = std::clamp(Math::CeilToInt(inner.begin - HalfPixel + Doubt), begin, end);
            insideEnd =
                std::clamp(Math::FloorToInt(inner.end - HalfPixel - Doubt) + 1, insideBegin, end);
        }

        auto* pixels = reinterpret_cast<QRgb*>(target.scanLine(row));
        const auto measure = [&](int first, int last) {
            for (int column = first; column < last; ++column) {
                double depth = std::numeric_limits<double>::infinity();
                // The nearest edge decides. A pixel centre right on it has depth 0 and gets half
                // coverage.
                for (const Edge& edge : edges)
                    depth = std::min(depth, edge.Depth(column + HalfPixel, y));
                const double share = Math::Clamp01(depth + HalfPixel);
                // Pixels outside must be skipped here, since `blend` adds 1 and would tint them
                // even at zero coverage.
                if (share > 0)
                    blend(pixels[column], static_cast<std::uint32_t>(share * FullCoverage));
            }
        };
        measure(begin, insideBegin);
        for (int column = insideBegin; column < insideEnd; ++column)
            blend(pixels[column], static_cast<std::uint32_t>(FullCoverage));
        measure(insideEnd, end);
    }
}

void StrokeRasterizer::Paint(const Stroke& stroke, QRgb color, double opacity) {
    const auto strength = static_cast<std::uint32_t>(Math::Clamp01(opacity) * Pixels::WholeWeight);
    const QRgb solid = Opaque | color;
    // The mask's offsets serve for the pixels as well. This needs 32-bit pixels in rows that
    // follow each other without a gap.
    auto* pixels = reinterpret_cast<QRgb*>(target.bits());
    const std::uint8_t* covered = stroke.coverage.data();
    // Spans of a row do not overlap, so each pixel is blended once and a translucent stroke stays
    // even. Emptied spans pass without effect.
    for (const Span& span : stroke.spans) {
        for (int i = span.begin; i < span.end; ++i) {
            // The 1 added below would give even an untouched pixel some weight.
            if (covered[i] == 0) continue;
            const std::uint32_t weight = (covered[i] + 1U) * strength / Pixels::WholeWeight;
            pixels[i] =
                weight == Pixels::WholeWeight ? solid : Pixels::Mix(pixels[i], color, weight);
        }
    }
}

}  // namespace vusk
