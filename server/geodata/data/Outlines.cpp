#include "server/geodata/data/Outlines.h"

#include <array>
#include <map>
#include <set>

namespace vusk::server::Outlines {
namespace {

using Ends = std::multimap<std::pair<double, double>, size_t>;

bool IsClosed(const Polyline& line) {
    return line.front() == line.back();
}

/// Takes pieces out of the list for as long as one continues the chain. A chain that is being grown
/// from its start is passed in reversed, with `isBackward` set.
void Extend(Polyline& chain, std::vector<Polyline>& pieces, const Ends& ends, Reversal reversal,
            bool isBackward) {
    for (bool grew = true; grew && !IsClosed(chain);) {
        grew = false;
        const auto [first, last] = ends.equal_range({chain.back().x, chain.back().y});
        for (auto end = first; end != last && !grew; ++end) {
            Polyline& piece = pieces[end->second];
            if (piece.empty()) continue;
            const bool needsTurning = piece.front() != chain.back();
            if (reversal == Reversal::Forbidden && needsTurning != isBackward) continue;
            if (needsTurning) std::reverse(piece.begin(), piece.end());
            chain.insert(chain.end(), piece.begin() + 1, piece.end());
            piece.clear();
            grew = true;
        }
    }
}

/// The edge of a box, measured clockwise from its north-west corner with each side counting 1.
struct Border {
    static constexpr int Sides = 4;

    explicit Border(const Box& box)
        : corners{box.min, Point{box.max.x, box.min.y}, box.max, Point{box.min.x, box.max.y}} {}

    Point At(double position) const {
        const int side = static_cast<int>(position);
        return Lerp(corners[side % Sides], corners[(side + 1) % Sides], position - side);
    }

    double Closest(Point point) const {
        double best = 0;
        for (int side = 0; side < Sides; ++side) {
            const double position = side + ClosestFraction(point, At(side), At(side + 1));
            if (Distance(point, At(position)) < Distance(point, At(best))) best = position;
        }
        return best;
    }

    double DistanceTo(Point point) const { return Distance(point, At(Closest(point))); }

    /// How far `to` lies clockwise along the edge from `from`.
    double Ahead(double from, Point to) const {
        return std::fmod(Closest(to) - from + Sides, Sides);
    }

    /// The way along the edge from one point to another, clockwise or counter-clockwise.
    Polyline Path(Point from, Point to, bool isClockwise) const {
        const double start = Closest(from);
        const double ahead = Ahead(start, to);
        Polyline path{At(start)};
        if (isClockwise || ahead == 0) {
            for (int corner = static_cast<int>(start) + 1; corner < start + ahead; ++corner)
                path.push_back(At(corner));
        } else {
            for (int corner = static_cast<int>(std::ceil(start)) - 1;
                 corner > start + ahead - Sides; --corner)
                path.push_back(At(corner + Sides));
        }
        path.push_back(At(start + ahead));
        return path;
    }

    std::array<Point, Sides> corners;
};

/// Whether the border between where a coast went out and where it came back runs clockwise. Land
/// lies left of a coast, so the edge just counter-clockwise of where it goes out is land: one that
/// comes back to itself went round that way. Between two coasts the edge that no other coast
/// reaches is taken, else the one that fewer reach, else the shorter.
bool IsClockwise(std::span<const Polyline> coasts, const Border& border, const Polyline& out,
                 const Polyline& back) {
    if (&out == &back) return false;
    const double start = border.Closest(out.back());
    const double ahead = border.Ahead(start, back.front());
    int clockwise = 0;
    int counterClockwise = 0;
    for (const Polyline& coast : coasts) {
        for (const Point end : {coast.front(), coast.back()}) {
            if ((&coast == &out && end == out.back()) || (&coast == &back && end == back.front()))
                continue;
            const double along = border.Ahead(start, end);
            ++(along > 0 && along < ahead ? clockwise : counterClockwise);
        }
    }
    if (clockwise != counterClockwise) return clockwise < counterClockwise;
    return ahead <= Border::Sides / 2.0;
}

/// Takes a coast that went out of the border and came back along the border between the two. One
/// that comes back to its own start becomes a ring. Ends that lie much nearer to each other than
/// to the border only lack a node between them, and are bridged straight across.
void FollowCuts(std::vector<Polyline>& coasts, std::vector<Ring>& rings, const Border& border,
                std::span<const Cut> cuts) {
    constexpr double HoleShare = 1 / 3.0;
    for (const Cut& cut : cuts) {
        if (!cut.out || !cut.back) continue;
        const auto out = std::ranges::find_if(
            coasts, [&](const Polyline& coast) { return coast.back() == *cut.out; });
        const auto back = std::ranges::find_if(
            coasts, [&](const Polyline& coast) { return coast.front() == *cut.back; });
        if (out == coasts.end() || back == coasts.end()) continue;
        const bool isHole =
            Distance(*cut.out, *cut.back) <
            HoleShare * std::min(border.DistanceTo(*cut.out), border.DistanceTo(*cut.back));
        if (!isHole) {
            const Polyline path =
                border.Path(*cut.out, *cut.back, IsClockwise(coasts, border, *out, *back));
            out->insert(out->end(), path.begin(), path.end());
        }
        if (out == back) {
            rings.push_back(std::move(*out));
        } else {
            out->insert(out->end(), back->begin(), back->end());
            std::swap(*back, *out);
        }
        coasts.erase(out);
    }
}

/// Bridges holes in the coast: an end is joined to a start that is nearer to it than the border is.
/// A coast that was cut off went out of the border instead.
void CloseGaps(std::vector<Polyline>& coasts, std::vector<Ring>& rings, const Border& border,
               std::span<const Cut> cuts) {
    std::set<std::pair<double, double>> cutEnds;
    for (const Cut& cut : cuts) {
        for (const std::optional<Point> end : {cut.out, cut.back}) {
            if (end) cutEnds.insert({end->x, end->y});
        }
    }
    const auto isCut = [&](Point end) { return cutEnds.contains({end.x, end.y}); };
    while (true) {
        double shortest = Box::Far;
        size_t from = 0;
        size_t to = 0;
        for (size_t a = 0; a < coasts.size(); ++a) {
            if (isCut(coasts[a].back())) continue;
            const double toBorder = border.DistanceTo(coasts[a].back());
            for (size_t b = 0; b < coasts.size(); ++b) {
                if (isCut(coasts[b].front())) continue;
                const double gap = Distance(coasts[a].back(), coasts[b].front());
                if (gap >= shortest || gap >= toBorder + border.DistanceTo(coasts[b].front()))
                    continue;
                shortest = gap;
                from = a;
                to = b;
            }
        }
        if (shortest == Box::Far) return;
        if (from == to) {
            rings.push_back(coasts[to]);
        } else {
            coasts[from].insert(coasts[from].end(), coasts[to].begin(), coasts[to].end());
        }
        coasts.erase(coasts.begin() + static_cast<ptrdiff_t>(to));
    }
}

/// Follows the first coast and then the border, with the water on the right, until the ring closes.
Ring TakeSeaRing(std::vector<Polyline>& coasts, const Border& border) {
    Ring ring;
    for (size_t current = 0;;) {
        ring.push_back(border.At(border.Closest(coasts[current].front())));
        ring.insert(ring.end(), coasts[current].begin(), coasts[current].end());
        const Point end = coasts[current].back();
        const double exit = border.Closest(end);
        ring.push_back(border.At(exit));
        if (current != 0) coasts.erase(coasts.begin() + static_cast<ptrdiff_t>(current));

        // A coast that stops inside the border left it somewhere near the closest point. A start
        // that comes just behind that point, by less than the two could be off, comes next.
        const auto walk = [&](const Polyline& coast) {
            const double entry = border.Closest(coast.front());
            const double ahead = std::fmod(entry - exit + Border::Sides, Border::Sides);
            const bool isJustBehind = Distance(border.At(entry), border.At(exit)) <
                                      border.DistanceTo(coast.front()) + border.DistanceTo(end);
            return ahead > Border::Sides / 2.0 && isJustBehind ? 0 : ahead;
        };
        const auto next =
            std::min_element(coasts.begin(), coasts.end(),
                             [&](const auto& a, const auto& b) { return walk(a) < walk(b); });
        for (int corner = static_cast<int>(exit) + 1; corner < exit + walk(*next); ++corner) {
            ring.push_back(border.At(corner));
        }
        current = static_cast<size_t>(next - coasts.begin());
        if (current == 0) break;
    }
    coasts.erase(coasts.begin());
    return ring;
}

}  // namespace

std::vector<Polyline> Join(std::vector<Polyline> pieces, Reversal reversal) {
    std::erase_if(pieces, [](const Polyline& piece) { return piece.size() < 2; });
    Ends ends;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (const Point end : {pieces[i].front(), pieces[i].back()})
            ends.insert({{end.x, end.y}, i});
    }
    std::vector<Polyline> chains;
    for (Polyline& piece : pieces) {
        if (piece.empty()) continue;
        Polyline chain;
        chain.swap(piece);
        for (const bool isBackward : {false, true}) {
            Extend(chain, pieces, ends, reversal, isBackward);
            std::reverse(chain.begin(), chain.end());
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

std::vector<Ring> Sea(std::vector<Polyline> coastlines, const Box& bounds,
                      std::span<const Cut> cuts) {
    std::vector<Ring> rings;
    std::vector<Polyline> open;
    for (Polyline& chain : Join(std::move(coastlines), Reversal::Forbidden)) {
        if (IsClosed(chain)) {
            chain.pop_back();
            if (Box::Of(chain).Intersects(bounds)) rings.push_back(std::move(chain));
        } else {
            for (Polyline& inside : ClipLineToBox(chain, bounds)) open.push_back(std::move(inside));
        }
    }
    const Border border(bounds);
    FollowCuts(open, rings, border, cuts);
    CloseGaps(open, rings, border, cuts);
    if (open.empty() && !rings.empty()) {
        // Islands that hold all the data lie in an open sea. Otherwise they are only islets in a
        // river or a bay whose shore the extract lacks.
        double land = 0;
        for (const Ring& ring : rings) land -= SignedArea(ring);
        constexpr double LeastIslandShare = 0.02;
        if (land < bounds.Size().x * bounds.Size().y * LeastIslandShare) return {};
        const Border world(TileId{}.Bounds());
        rings.emplace_back(world.corners.begin(), world.corners.end());
    }
    while (!open.empty()) rings.push_back(TakeSeaRing(open, border));
    return rings;
}

}  // namespace vusk::server::Outlines
