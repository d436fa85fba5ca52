/*
 * Draws the town by cutting land in two again and again. Planner first places the crossings of
 * ring and radial roads, which bound the old town and the sectors around it. Sectors are cut into
 * districts, a district gets a use and a grid, and the grid cuts it into blocks; nearly every cut
 * also leaves a street. All steps add to one plan and take from one Dice and one TownNames, so
 * their order is part of the result.
 */
#include "server/geodata/town/TownPlan.h"

#include <array>
#include <map>
#include <numbers>
#include <optional>

#include "server/geodata/town/Dice.h"
#include "server/geodata/town/Landscape.h"
#include "server/geodata/town/TownNames.h"

namespace vusk::server {
namespace {

using Use = TownPlan::Use;

// The dice start from this number on each run, which keeps the town the same. A roll added,
// dropped or moved changes what all later rolls decide.
constexpr uint64_t Seed = 7;
constexpr Box Land{{-Landscape::HalfSize, -Landscape::HalfSize},
                   {Landscape::HalfSize, Landscape::HalfSize}};

struct RingRoad {
    double radius;
    std::string_view highway;
    /// Empty where each stretch has a name of its own.
    std::string_view name;
};

/// The last ring lies beyond the land and only bounds the outermost districts.
constexpr RingRoad RingRoads[] = {
    {500, "secondary", "Town Wall"},
    {1150, "tertiary", ""},
    {2000, "secondary", ""},
    {3100, "secondary", ""},
    {4400, "tertiary", ""},
    {5700, "trunk", "Alderbridge Bypass"},
    {12000, "", ""},
};
/// Clockwise from the east; none runs along the river.
constexpr std::array RadialDegrees{14.0, 52.0, 93.0, 128.0, 196.0, 232.0, 268.0, 306.0};

constexpr double TerracesRadius = 1500;
constexpr double WoodsRadius = 3000;
constexpr double TownRadius = 4500;
constexpr double QuarterSpacing = 1150;
constexpr double MaxDistrictArea = 420'000;
constexpr double MaxFarmArea = 700'000;
constexpr double MinBlockArea = 2200;
constexpr double MinStreetLength = 35;

/// The largest block of a use, in metres.
struct BlockSize {
    double length;
    double width;
};

BlockSize BlockSizeOf(Use use) {
    switch (use) {
    case Use::OldTown: return {150, 110};
    case Use::Terraces: return {210, 115};
    case Use::Houses: return {300, 135};
    case Use::Industry: return {330, 230};
    // Of the uses left, only Fields gets here: parks and forests become blocks without being
    // divided.
    default: return {420, 300};
    }
}

Point LongestSide(const Ring& ring) {
    Point longest;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point side = ring[(i + 1) % ring.size()] - ring[i];
        if (Length(side) > Length(longest)) longest = side;
    }
    return Normalized(longest);
}

/// The stretch of an axis that a ring covers.
struct Extent {
    Extent(const Ring& ring, Point axis) {
        for (const Point point : ring) {
            low = std::min(low, Dot(point, axis));
            high = std::max(high, Dot(point, axis));
        }
    }

    double Size() const { return high - low; }
    double At(double fraction) const { return low + Size() * fraction; }

    // The ends start the wrong way round, so that the first point replaces both.
    double low = Box::Far;
    double high = -Box::Far;
};

/// A convex ring in two halves, and the line between them.
struct Cut {
    std::array<Ring, 2> halves;
    Polyline line;
};

/// Cuts across an axis; nothing where that would leave a sliver.
std::optional<Cut> CutAcross(const Ring& ring, Point axis, double offset) {
    constexpr double OnLine = 1e-6;
    // The axis must have length 1, else the point axis * offset would not lie at that offset along
    // it.
    Cut cut{{ClipToHalfPlane(ring, axis * offset, axis),
             ClipToHalfPlane(ring, axis * offset, axis * -1)},
            {}};
    for (const Point point : cut.halves[0]) {
        if (std::abs(Dot(point, axis) - offset) < OnLine) cut.line.push_back(point);
    }
    // A line that misses the ring or only touches a corner does not give two points. The areas are
    // signed, so a ring turning the other way is refused as well, and callers then keep the piece
    // whole.
    const bool isSound =
        cut.line.size() == 2 && Distance(cut.line[0], cut.line[1]) > MinStreetLength &&
        SignedArea(cut.halves[0]) > MinBlockArea && SignedArea(cut.halves[1]) > MinBlockArea;
    return isSound ? std::optional(cut) : std::nullopt;
}

class Planner {
public:
    explicit Planner(TownNames& names) : names(names) {}

    TownPlan Draw() && {
        PlaceCrossings();
        DrawMainRoads();
        DivideOldTown(crossings.front());
        for (size_t ring = 1; ring < crossings.size(); ++ring) {
            for (size_t a = 0; a < RadialDegrees.size(); ++a) {
                const size_t b = (a + 1) % RadialDegrees.size();
                const Ring& inner = crossings[ring - 1];
                const Ring& outer = crossings[ring];
                DivideSector(ClipToBox({inner[a], outer[a], outer[b], inner[b]}, Land));
            }
        }
        // Distance is taken from the first corner, not the middle. The sort is stable, so that
        // blocks with equally distant corners stay in the order they were planned.
        std::stable_sort(plan.blocks.begin(), plan.blocks.end(), [](const auto& a, const auto& b) {
            return Length(a.outline.front()) < Length(b.outline.front());
        });
        return std::move(plan);
    }

private:
    /// The grid on which a district's side streets lie. Streets on one of its lines share a name.
    struct Grid {
        Use use;
        Point along;
        // The key is the street's direction and its line's offset. Offsets can be compared
        // exactly, because the same line always comes from the same whole number times the same
        // spacing.
        std::map<std::pair<bool, double>, std::string> streetNames;
    };

    void PlaceCrossings() {
        for (const RingRoad& road : RingRoads) {
            Ring& ring = crossings.emplace_back();
            for (const double degrees : RadialDegrees) {
                // Each crossing moves by itself, yet neighbouring rings cannot meet: the closest
                // pair reaches at most 4400 * 1.12 = 4928 m and at least 5700 * 0.9 = 5130 m.
                ring.push_back(Direction(degrees * std::numbers::pi / 180) *
                               (road.radius * dice.Between(0.9, 1.12)));
            }
        }
    }

    void DrawMainRoads() {
        for (size_t radial = 0; radial < RadialDegrees.size(); ++radial) {
            // The crossings of a radial differ only in their distance from the centre, so one
            // straight line passes through them all.
            const Polyline line{crossings.front()[radial], crossings.back()[radial]};
            plan.streets.push_back({ClipLineToBox(line, Land).front(),
                                    radial % 2 == 0 ? "primary" : "secondary",
                                    names.Settlement() + " Road"});
        }
        for (size_t ring = 0; ring + 1 < crossings.size(); ++ring) {
            const RingRoad& road = RingRoads[ring];
            for (size_t a = 0; a < RadialDegrees.size(); ++a) {
                plan.streets.push_back(
                    {{crossings[ring][a], crossings[ring][(a + 1) % RadialDegrees.size()]},
                     road.highway,
                     road.name.empty() ? names.MainRoad() : std::string(road.name)});
            }
        }
        plan.streets.push_back(
            {Landscape::RiverLine(-Landscape::QuayOffset), "tertiary", "North Embankment"});
        plan.streets.push_back(
            {Landscape::RiverLine(Landscape::QuayOffset), "tertiary", "South Embankment"});
    }

    /// Cuts a ring roughly in half across its length, up to `skew` radians off the square.
    std::optional<Cut> Halve(const Ring& ring, double skew) {
        // The axis points along the piece's greater extent and the cut runs square to it, which
        // keeps the halves from growing ever narrower. The skew then turns the cut a little.
        Point axis = LongestSide(ring);
        if (Extent(ring, Perpendicular(axis)).Size() > Extent(ring, axis).Size())
            axis = Perpendicular(axis);
        axis = Direction(std::atan2(axis.y, axis.x) + dice.Between(-skew, skew));
        return CutAcross(ring, axis, Extent(ring, axis).At(dice.Between(0.4, 0.6)));
    }

    void DivideOldTown(const Ring& ring) {
        constexpr double MainStreetArea = 300'000;
        constexpr double OneWayArea = 30'000;
        const BlockSize size = BlockSizeOf(Use::OldTown);
        const double area = SignedArea(ring);
        const auto cut = area > size.length * size.width ? Halve(ring, 0.22) : std::nullopt;
        if (!cut) return plan.blocks.push_back({ring, Use::OldTown});
        // The dice are rolled only for areas under OneWayArea, about half of which get a one-way
        // street.
        plan.streets.push_back({cut->line, area > MainStreetArea ? "tertiary" : "residential",
                                names.OldTownStreet(), area < OneWayArea && dice.Chance(0.5)});
        for (const Ring& half : cut->halves) DivideOldTown(half);
    }

    void DivideSector(const Ring& ring) {
        if (ring.size() < 3) return;
        const bool isRural = Length(Centroid(ring)) > TownRadius;
        // Each half is judged anew by its own centre. A piece of 500,000 square metres stays whole
        // in the country but is cut again in town.
        const bool isLarge = SignedArea(ring) > (isRural ? MaxFarmArea : MaxDistrictArea);
        const auto cut = isLarge ? Halve(ring, 0.15) : std::nullopt;
        if (!cut) return AddDistrict(ring);
        plan.streets.push_back({cut->line, isRural ? "unclassified" : "tertiary",
                                isRural ? names.Lane() : names.MainRoad()});
        for (const Ring& half : cut->halves) DivideSector(half);
    }

    Use ChooseUse(Point centre) {
        constexpr double SidingsReach = 350;
        // The random factor blurs the borders between uses. A centre 4,200 m out counts as
        // anything from 3,570 to 4,830 m, so it may fall on either side of TownRadius.
        const double remoteness = Length(centre) * dice.Between(0.85, 1.15);
        if (remoteness > TownRadius) {
            if (dice.Chance(0.14)) return Use::Houses;
            // This roll follows the one for houses, so forest gets a quarter of the remaining 86%,
            // about 21%, and fields about 65%.
            return dice.Chance(0.25) ? Use::Forest : Use::Fields;
        }
        if (remoteness < TerracesRadius) return Use::Terraces;
        if (Landscape::DistanceToRailway(centre) < SidingsReach && dice.Chance(0.5))
            return Use::Industry;
        if (dice.Chance(0.14))
            return remoteness > WoodsRadius && dice.Chance(0.4) ? Use::Forest : Use::Park;
        return Use::Houses;
    }

    void AddDistrict(const Ring& ring) {
        const Point centre = Centroid(ring);
        Grid grid{ChooseUse(centre), LongestSide(ring), {}};
        if (grid.use == Use::Park || grid.use == Use::Forest)
            return plan.blocks.push_back({ring, grid.use});
        if (dice.Chance(0.4)) grid.along = Perpendicular(grid.along);
        DivideDistrict(ring, grid);

        // A district near a named quarter gets no name of its own. The old town is in the list
        // from the start, so it keeps its surroundings free too.
        const bool isTaken = std::any_of(
            plan.quarters.begin(), plan.quarters.end(),
            [&](const auto& quarter) { return Distance(quarter.centre, centre) < QuarterSpacing; });
        if (grid.use != Use::Fields && !isTaken) {
            plan.quarters.push_back({centre, names.Settlement(), Length(centre) > TownRadius});
        }
    }

    void DivideDistrict(const Ring& ring, Grid& grid) {
        const BlockSize size = BlockSizeOf(grid.use);
        const double length = Extent(ring, grid.along).Size() / size.length;
        const double width = Extent(ring, Perpendicular(grid.along)).Size() / size.width;
        // Long streets are laid first, and the short ones between them.
        const bool isCrossStreet = length > 1 && (width <= 1 || length * 2 > width);
        const Point axis = isCrossStreet ? grid.along : Perpendicular(grid.along);
        const double spacing = size.width * 0.66;
        // Offsets are measured from the town's centre, not from the piece, so cuts in separate
        // pieces of a district can fall on one line. For houses the spacing is 89.1 m, and a cut
        // wanted at 1,000 m moves to 11 * 89.1 = 980.1 m.
        const double offset =
            std::round(Extent(ring, axis).At(dice.Between(0.42, 0.58)) / spacing) * spacing;
        const auto cut = std::max(length, width) > 1 ? CutInside(ring, axis, offset) : std::nullopt;
        if (!cut) return plan.blocks.push_back({ring, grid.use});

        if (grid.use != Use::Fields) {
            // A line met for the first time gets an empty entry here, which is then named.
            std::string& name = grid.streetNames[{isCrossStreet, offset}];
            if (name.empty()) name = names.Street();
            plan.streets.push_back({cut->line, "residential", name});
        }
        for (const Ring& half : cut->halves) DivideDistrict(half, grid);
    }

    /// Cuts on the grid, or through the middle where the grid's line runs too close to an edge.
    static std::optional<Cut> CutInside(const Ring& ring, Point axis, double offset) {
        constexpr double LeastDepth = 52;
        const Extent extent(ring, axis);
        // In a piece from 0 to 200 m, a grid line at 178.2 m would leave 21.8 m, so the cut goes
        // to 100 m instead.
        const bool fits = offset - extent.low > LeastDepth && extent.high - offset > LeastDepth;
        return CutAcross(ring, axis, fits ? offset : extent.At(0.5));
    }

    // Held by reference, so the caller's counters move on with the plan.
    TownNames& names;
    Dice dice{Seed};
    /// Where each ring road meets each radial road.
    std::vector<Ring> crossings;
    TownPlan plan{.quarters = {{{-120, -260}, "Old Town"}}};
};

}  // namespace

TownPlan TownPlan::Draw(TownNames& names) {
    return Planner(names).Draw();
}

}  // namespace vusk::server
