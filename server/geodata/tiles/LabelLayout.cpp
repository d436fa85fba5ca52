/*
 * Gathers the named places, parks, waterways and streets of a map once, and then picks for each
 * tile the labels to show. The constructor collects subjects, sorts them by importance and indexes
 * them in that order. For a tile, `Propose` offers spots for the labels of each subject nearby,
 * and `LabelsOn` drops those that lose against a more important neighbour. The labels it returns
 * point into `subjects`, so the layout has to outlive them and the list must not change after
 * construction.
 */
#include "server/geodata/tiles/LabelLayout.h"

#include <map>

#include "server/geodata/data/Noise.h"
#include "server/geodata/data/Outlines.h"
#include "server/geodata/tiles/TileFrame.h"

namespace vusk::server {
namespace {

using Kind = MapLabel::Kind;

// Lengths are in tile pixels.
constexpr double LongestLabel = 190;
constexpr double RepeatEvery = 280;
constexpr double Padding = 4;
/// Two labels farther apart than this never get in each other's way.
constexpr double ConflictReach = LongestLabel + 30;
constexpr double SameNameSpacing = 170;
/// A generous width of a letter, as a share of the font's size.
constexpr double LetterWidth = 0.59;
/// The straight distance between a label's ends must be this share of its length.
constexpr double LeastStraightness = 0.975;

int FirstZoomOf(LineKind kind) {
    switch (kind) {
    case LineKind::River:
    case LineKind::Motorway:
    case LineKind::Primary: return 13;
    case LineKind::Secondary:
    case LineKind::Tertiary: return 14;
    case LineKind::Street: return 15;
    case LineKind::Pedestrian: return 16;
    default: return 17;
    }
}

}  // namespace

// Repeated points are dropped because `At` divides by the length of a segment. What remains has
// one running total per point.
MeasuredLine::MeasuredLine(Polyline line) : points(std::move(line)), distances{0} {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
}

// Only the inner points are searched, so a distance past either end falls to the first or last
// segment and is extrapolated. With totals of 0, 10 and 30, a distance of 40 gives (40 - 10) / 20
// = 1.5 on the last segment. The line needs at least one point.
Point MeasuredLine::At(double distance) const {
    if (points.size() == 1) return points[0];
    const auto next = static_cast<size_t>(
        std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin());
    return Lerp(points[next - 1], points[next],
                (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

/// A place where a label could go, with the straight line between the ends of its text.
struct LabelLayout::Candidate {
    MapLabel label;
    Point start;
    Point end;

    bool Conflicts(const Candidate& other, double unitsPerPixel) const {
        if (!Box::Around(label.centre, ConflictReach * unitsPerPixel).Contains(other.label.centre))
            return false;
        const double apart = Distance(label.centre, other.label.centre) / unitsPerPixel;
        // Comparing the text itself also keeps apart pieces of a street that could not be joined
        // into one subject.
        if (apart < SameNameSpacing && *label.text == *other.label.text) return true;
        const auto separates = [](const Candidate& a, const Candidate& b) {
            return Cross(a.end - a.start, b.start - a.start) *
                       Cross(a.end - a.start, b.end - a.start) <
                   0;
        };
        // Long labels can cross in the middle while all four ends are far apart, which the gap
        // below would miss.
        if (separates(*this, other) && separates(other, *this)) return true;
        // Segments that do not cross are nearest at an end of one of them. For sizes 11 and 13, a
        // gap under 12 + 4 = 16 pixels is a conflict.
        const double gap = std::min({DistanceToSegment(start, other.start, other.end),
                                     DistanceToSegment(end, other.start, other.end),
                                     DistanceToSegment(other.start, start, end),
                                     DistanceToSegment(other.end, start, end)});
        return gap / unitsPerPixel < (label.pixelSize + other.label.pixelSize) / 2.0 + Padding;
    }
};

LabelLayout::LabelLayout(const MapData& data) {
    AddPoints(data);
    AddLines(data);
    // The lowest first zoom wins, then the higher kind, then the longer line: at equal zooms a
    // suburb goes before a motorway, and that before a river.
    std::stable_sort(subjects.begin(), subjects.end(), [](const Subject& a, const Subject& b) {
        return std::tuple(-a.firstZoom, a.kind, a.line.Length()) >
               std::tuple(-b.firstZoom, b.kind, b.line.Length());
    });
    // Must follow the sorting, since the ids in the index are positions in `subjects`.
    index = SpatialIndex::Over(
        subjects, [](const Subject& subject) { return Box::Of(subject.line.Points()); });
}

void LabelLayout::AddPoints(const MapData& data) {
    const auto add = [this](Kind kind, QString text, Point point, int firstZoom, int lastZoom,
                            int pixelSize) {
        subjects.push_back(
            {kind, std::move(text), MeasuredLine({point}), firstZoom, lastZoom, pixelSize});
    };
    for (const MapSettlement& place : data.settlements) {
        const QString name = QString::fromStdString(place.name);
        switch (place.kind) {
        case SettlementKind::City: add(Kind::Settlement, name, place.point, 3, 14, 18); break;
        case SettlementKind::Town: add(Kind::Settlement, name, place.point, 10, 14, 14); break;
        case SettlementKind::Village: add(Kind::Settlement, name, place.point, 12, 15, 12); break;
        case SettlementKind::Suburb:
            add(Kind::Settlement, name.toUpper(), place.point, 13, 15, 11);
            break;
        }
    }
    for (const MapPoi& poi : data.pois) {
        if (poi.poiClass.type != "Park") continue;
        add(Kind::Park, QString::fromStdString(poi.name), poi.point, 16, TileId::MaxZoom, 11);
    }
}

void LabelLayout::AddLines(const MapData& data) {
    struct Named {
        std::vector<Polyline> pieces;
        int firstZoom = TileId::MaxZoom;
    };
    // The keys view names inside `data`, so the text is copied before it goes into a subject.
    std::map<std::pair<Kind, std::string_view>, Named> byName;
    for (const MapLine& line : data.lines) {
        const bool isWater = line.kind <= LineKind::River;
        if (line.name.empty() || line.isTunnel || (!isWater && line.kind < LineKind::Service))
            continue;
        Named& named = byName[{isWater ? Kind::Water : Kind::Street, line.name}];
        named.pieces.push_back(line.points);
        // The most important piece decides for the whole name: a street with secondary and service
        // parts shows from zoom 14, not 17.
        named.firstZoom = std::min(named.firstZoom, FirstZoomOf(line.kind));
    }
    for (auto& [key, named] : byName) {
        const QString text = QString::fromStdString(std::string(key.second));
        for (Polyline& chain :
             Outlines::Join(std::move(named.pieces), Outlines::Reversal::Allowed)) {
            MeasuredLine line(std::move(chain));
            // A length of zero would make `Propose` treat the line as a point and write level
            // text.
            if (line.Length() > 0)
                subjects.push_back(
                    {key.first, text, std::move(line), named.firstZoom, TileId::MaxZoom, 10});
        }
    }
}

void LabelLayout::Propose(uint32_t id, const TileFrame& frame, const Box& region,
                          std::vector<Candidate>& out) const {
    const Subject& subject = subjects[id];
    if (frame.zoom < subject.firstZoom || frame.zoom > subject.lastZoom) return;
    // Text grows by a pixel per zoom above 15, by four at most: size 10 becomes 12 at zoom 17.
    const int size = subject.pixelSize + std::clamp(frame.zoom - 15, 0, 4);
    const double pixels = static_cast<double>(subject.text.size()) * size * LetterWidth;
    if (pixels > LongestLabel) return;
    const double half = pixels / 2 * frame.unitsPerPixel;
    const MeasuredLine& line = subject.line;
    if (line.Length() == 0) {
        const Point centre = line.At(0);
        out.push_back({{subject.kind, &subject.text, size, nullptr, 0, centre},
                       centre - Point{half, 0},
                       centre + Point{half, 0}});
        return;
    }
    // A line of 700 pixels gives 2.5, rounded to 3 stretches with one label each. With two or
    // more, stretches are at least 210 pixels long.
    const double count =
        std::max(1.0, std::round(line.Length() / frame.unitsPerPixel / RepeatEvery));
    // The room a stretch leaves beside its text; if negative, the name does not fit and is left
    // out.
    const double slack = line.Length() / count - 2 * half;
    if (slack < 0) return;
    for (double i = 0; i < count; ++i) {
        // Shifting each street's labels by its own amount keeps crossing streets from wanting one
        // spot.
        const double along = line.Length() * i / count + half + slack * (0.2 + 0.6 * UnitNoise(id));
        const Point centre = line.At(along);
        if (!region.Contains(centre)) continue;
        const Point start = line.At(along - half);
        const Point end = line.At(along + half);
        // Text of 100 pixels needs its ends at least 97.5 apart, which rejects sharp bends.
        if (Distance(start, end) < 2 * half * LeastStraightness) continue;
        out.push_back({{subject.kind, &subject.text, size, &line, along, centre}, start, end});
    }
}

std::vector<MapLabel> LabelLayout::LabelsOn(const TileFrame& frame) const {
    const Box visible = frame.Surroundings(LongestLabel * 0.75);
    // Three conflicts in a row reach at most 3 * 220 pixels beyond a visible label, so
    // neighbouring tiles judge it by the same rivals.
    const Box region = visible.Grown(3 * ConflictReach * frame.unitsPerPixel);
    std::vector<Candidate> candidates;
    for (const uint32_t subject : index.Query(region)) Propose(subject, frame, region, candidates);

    // Looking only three steps deep keeps every decision within `region`. A label is sure when
    // nothing more important is in its way, and it shows when all that are in its way must yield to
    // a sure one.
    const auto hasRival = [&](size_t candidate, const auto& counts) {
        // Only earlier candidates count as rivals, so this relies on the query returning ids in
        // ascending order.
        for (size_t other = 0; other < candidate; ++other) {
            if (candidates[candidate].Conflicts(candidates[other], frame.unitsPerPixel) &&
                counts(other))
                return true;
        }
        return false;
    };
    const auto isSure = [&](size_t candidate) {
        return !hasRival(candidate, [](size_t) { return true; });
    };
    const auto mayShow = [&](size_t candidate) { return !hasRival(candidate, isSure); };
    std::vector<MapLabel> labels;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Take A, B, C, D, each in the way of the next. A is sure, B yields to it, and so C shows
        // and D does not. Two labels that show never conflict, though one may stay hidden behind a
        // rival that is hidden as well.
        if (visible.Contains(candidates[i].label.centre) && !hasRival(i, mayShow))
            labels.push_back(candidates[i].label);
    }
    return labels;
}

}  // namespace vusk::server
