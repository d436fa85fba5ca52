/*
 * Turns each block of the town plan into map areas, lines and places, choosing by the block's use
 * between built-up streets, a park, a forest and a field. Built-up blocks may go to one landmark,
 * and otherwise get a row of houses along each side. Houses, landmarks, ponds and copses first
 * claim their ground from the block's Plot and are written only if it grants the claim. Block
 * outlines are in plan coordinates, while what is written has been bent onto the ground. The dice
 * and the two counters run on from block to block, so the result depends on the order of the Build
 * calls.
 */
#include "server/geodata/town/BlockBuilder.h"

#include <numbers>

#include "server/geodata/town/Landscape.h"
#include "server/geodata/town/Plot.h"
#include "server/geodata/town/TownNames.h"
#include "server/geodata/town/TownWriter.h"

namespace vusk::server {

/// How the streets of a district are built up. Lengths are typical values in metres.
struct BlockBuilder::Housing {
    std::string_view landUse;
    std::string_view levels;
    double width;
    double depth;
    // Between neighbours this varies by a factor of 0.6 to 1.4. A quarter of it is also the most
    // by which a front wall steps back behind the setback.
    double gap;
    /// From the middle of the street to the front wall.
    double setback;
    /// For each house.
    double shopChance;
    /// For each block.
    double landmarkChance;
};

namespace {

using Use = TownPlan::Use;

struct Shop {
    OsmTag tag;
    std::string_view name;
};

// Dealt in this order by a counter that wraps round: with 16 entries, the 17th shop is a cafe
// again.
constexpr Shop Shops[] = {
    {{"amenity", "cafe"}, "{} Coffee House"},    {{"shop", "bakery"}, "{} Bakery"},
    {{"amenity", "restaurant"}, "{} Kitchen"},   {{"shop", "supermarket"}, "{} Foods"},
    {{"amenity", "pub"}, "The {} Arms"},         {{"amenity", "pharmacy"}, "{} Pharmacy"},
    {{"tourism", "hotel"}, "{} Hotel"},          {{"amenity", "fast_food"}, "{} Fish Bar"},
    {{"amenity", "bank"}, "{} Savings Bank"},    {{"shop", "hairdresser"}, "{} Hair Studio"},
    {{"amenity", "fuel"}, "{} Service Station"}, {{"amenity", "library"}, "{} Library"},
    {{"amenity", "bar"}, "The {} Lounge"},       {{"amenity", "cinema"}, "{} Picture House"},
    {{"amenity", "restaurant"}, "{} Grill"},     {{"amenity", "theatre"}, "{} Playhouse"},
};

/// Something that takes a block for itself: its grounds, and what stands in the middle of them.
struct Landmark {
    OsmTag tag;
    std::string_view name;
    OsmTag grounds;
    // Covers the claimed footprint, except that a Pond is drawn as a rounded shape with paths
    // around it.
    OsmTag structure;
    double width;
    double depth;
};

constexpr OsmTag Lawn{"landuse", "grass"};
constexpr OsmTag Gardens{"leisure", "garden"};
constexpr OsmTag Square{"place", "square"};
constexpr OsmTag Yard{"landuse", "industrial"};
constexpr OsmTag Building{"building", "yes"};
constexpr OsmTag Pitch{"leisure", "pitch"};
constexpr OsmTag Pond{"natural", "water"};

constexpr Landmark ParkBlock{{"leisure", "park"}, "{} Park", Gardens, Pond, 44, 26};
constexpr Landmark Church{{"amenity", "place_of_worship"}, "{} Church", Lawn, Building, 42, 17};
constexpr Landmark School{
    {"amenity", "school"}, "{} School", {"amenity", "school"}, Building, 62, 24};
constexpr Landmark Sports{{"leisure", "sports_centre"}, "{} Sports Ground", Lawn, Pitch, 76, 46};
constexpr Landmark CarPark{
    {"amenity", "parking"}, "{} Car Park", {"amenity", "parking"}, Building, 10, 6};

// Repeats set how often a kind turns up: ParkBlock fills 4 of the 25 turns. Neighbouring entries
// differ so that the same kind does not come twice running.
constexpr Landmark Landmarks[] = {
    Church,
    ParkBlock,
    {{"historic", "monument"}, "{} Memorial", Square, Building, 9, 9},
    {{"historic", "castle"}, "{} Castle", Gardens, Building, 42, 34},
    School,
    {{"tourism", "museum"}, "{} Museum", Square, Building, 52, 28},
    CarPark,
    {{"amenity", "hospital"}, "{} Hospital", {"amenity", "hospital"}, Building, 70, 34},
    Sports,
    {{"historic", "ruins"}, "{} Priory Ruins", Lawn, Building, 22, 10},
    ParkBlock,
    {{"man_made", "watermill"}, "{} Watermill", Lawn, Building, 22, 13},
    {{"man_made", "works"}, "{} Brewery", Yard, Building, 64, 36},
    {{"tourism", "zoo"}, "{} Animal Park", Gardens, Pond, 34, 22},
    {{"man_made", "communications_tower"}, "{} Radio Tower", Lawn, Building, 10, 10},
    Church,
    {{"leisure", "stadium"}, "{} Stadium", Square, Pitch, 84, 50},
    ParkBlock,
    {{"man_made", "windmill"}, "{} Windmill", Lawn, Building, 11, 11},
    School,
    {{"tourism", "theme_park"}, "{} Funfair", Gardens, Building, 30, 30},
    Sports,
    {{"amenity", "prison"}, "{} Prison", {"amenity", "prison"}, Building, 60, 36},
    CarPark,
    ParkBlock,
};

/// The direction of a block's longest side on the ground.
Point Grain(const Ring& plan) {
    Point longest;
    for (size_t i = 0; i < plan.size(); ++i) {
        // Sides are compared after bending their ends, because buildings are lined up with the
        // ground and not with the plan.
        const Point side = Landscape::Bend(plan[(i + 1) % plan.size()]) - Landscape::Bend(plan[i]);
        if (Length(side) > Length(longest)) longest = side;
    }
    return Normalized(longest);
}

/// A rounded, uneven shape that fits a footprint.
Ring Blob(const Footprint& footprint, Dice& dice) {
    constexpr int Points = 28;
    constexpr double Turn = 2 * std::numbers::pi;
    const double phases[] = {dice.Between(0, Turn), dice.Between(0, Turn)};
    Ring ring;
    for (int i = 0; i < Points; ++i) {
        const double angle = Turn * i / Points;
        // The radius stays between 0.32 and 0.52 of the footprint's size. Two and three whole
        // waves fit into a turn, so the outline closes without a step.
        const double radius =
            0.42 + 0.05 * std::sin(2 * angle + phases[0]) + 0.05 * std::sin(3 * angle + phases[1]);
        const Point unit = Direction(angle) * radius;
        ring.push_back(footprint.centre + footprint.along * (unit.x * footprint.width) +
                       Perpendicular(footprint.along) * (unit.y * footprint.depth));
    }
    return ring;
}

/// Lays a footpath around the middle of a park and from there to each of its sides.
void WritePaths(TownWriter& writer, const Ring& plan, Ring loop) {
    for (size_t i = 0; i < plan.size(); ++i) {
        // Each path starts at the middle of a side of the block and ends at one of the loop's own
        // points.
        const Point gate = Landscape::Bend(Lerp(plan[i], plan[(i + 1) % plan.size()], 0.5));
        const Point nearest = *std::min_element(loop.begin(), loop.end(), [&](Point a, Point b) {
            return Distance(a, gate) < Distance(b, gate);
        });
        writer.Line(std::array{gate, nearest}, {{"highway", "footway"}});
    }
    // The first point is repeated only now, to close the line; the loop is a copy, so the caller's
    // ring stays open.
    loop.push_back(loop.front());
    writer.Line(loop, {{"highway", "footway"}});
}

}  // namespace

void BlockBuilder::Build(const TownPlan::Block& block) {
    switch (block.use) {
    // The values follow the order of Housing's fields: land use, levels, width, depth, gap,
    // setback, shop chance, landmark chance.
    case Use::OldTown: return BuildUp(block, {"retail", "4", 17, 19, 0, 7.5, 0.06, 0.2});
    case Use::Terraces: return BuildUp(block, {"residential", "3", 24, 14, 0.6, 9, 0.035, 0.15});
    case Use::Houses: return BuildUp(block, {"residential", "2", 20, 11, 12, 12.5, 0.024, 0.09});
    case Use::Industry: return BuildUp(block, {"industrial", "1", 62, 42, 16, 18, 0.03, 0});
    case Use::Park: return BuildPark(block.outline);
    case Use::Forest:
        return writer.Area(Landscape::BendRing(block.outline), {{"landuse", "forest"}});
    case Use::Fields: return BuildField(block.outline);
    }
}

void BlockBuilder::BuildUp(const TownPlan::Block& block, const Housing& housing) {
    Plot plot(block.outline);
    // A landmark that is drawn but does not fit leaves nothing behind, so the block falls through
    // to ordinary houses on the same plot.
    if (dice.Chance(housing.landmarkChance) && BuildLandmark(block, plot)) return;
    const std::string name = block.use == Use::Industry ? names.Place("{} Works") : "";
    writer.Area(plot.Outline(), {{"landuse", housing.landUse}, {"name", name}});
    // The sides share one plot, so at a corner the side that comes first gets the ground and later
    // rows have to fit around it.
    for (size_t i = 0; i < block.outline.size(); ++i) {
        BuildRow(plot, block.outline[i], block.outline[(i + 1) % block.outline.size()], housing);
    }
}

void BlockBuilder::BuildRow(Plot& plot, Point from, Point to, const Housing& housing) {
    constexpr double RetryStep = 6;
    constexpr double MetresPerNumber = 11;
    constexpr int HighestNumber = 120;
    const double length = Distance(from, to);
    const Point along = Normalized(to - from);
    // More than half a typical width is left whenever the loop runs, which keeps the last house
    // from becoming a sliver. With a side of 100, a setback of 9 and a width of 24, starts stay
    // below 79, and one at 78 still has 13 metres to fill.
    for (double start = housing.setback; start < length - housing.setback - housing.width / 2;) {
        const double width =
            std::min(housing.width * dice.Between(0.7, 1.3), length - housing.setback - start);
        const double depth = housing.depth * dice.Between(0.8, 1.25);
        // Leads from the middle of the street to the middle of the house, hence the half depth.
        // For a setback of 12.5, a gap of 12 and a depth of 11 it is 18 to 21 metres.
        const double inset = housing.setback + dice.Between(0, housing.gap / 4) + depth / 2;
        const Point front = from + along * (start + width / 2);
        // Bending both ends of the front wall turns the house with the curve of its street. Its
        // width is then measured again on the ground, so that neighbours without a gap still meet.
        const Point left = Landscape::Bend(front - along * (width / 2));
        const Point right = Landscape::Bend(front + along * (width / 2));
        const Point facing = Normalized(right - left);
        // The house goes to the Perpendicular side, so the outline has to run round the block in
        // the direction that makes this the inside; Claim refuses ground outside it.
        const Footprint house{Lerp(left, right, 0.5) + Perpendicular(facing) * inset, facing,
                              Distance(left, right), depth};
        if (!plot.Claim(house, front + Perpendicular(along) * inset)) {
            // Slides along a little and tries again with newly rolled sizes, so one obstacle does
            // not end the row.
            start += RetryStep;
            continue;
        }
        // Numbers rise along a street, odd on one side and even on the other.
        const int position =
            static_cast<int>(std::abs(Dot(front, along)) / MetresPerNumber) * 2 % HighestNumber;
        // The position is an even number from 0 to 118, counted from the town's centre. At 250
        // metres, 250 / 11 gives 22 and so 44, which becomes 45 or 46. The two sides of a street
        // run in opposite directions, and the sign of along.x tells them apart.
        BuildHouse(house, position + (along.x > 0 ? 1 : 2), housing);
        start += width + housing.gap * dice.Between(0.6, 1.4);
    }
}

void BlockBuilder::BuildHouse(const Footprint& footprint, int number, const Housing& housing) {
    const auto corners = footprint.Corners();
    Ring outline(corners.begin(), corners.end());
    if (dice.Chance(0.3)) {
        // A corner left open at the back makes an L.
        const Point side = (corners[3] - corners[2]) * dice.Between(0.35, 0.6);
        const Point front = (corners[1] - corners[2]) * dice.Between(0.25, 0.4);
        outline = {corners[0],        corners[1], corners[2] + front, corners[2] + front + side,
                   corners[2] + side, corners[3]};
    }
    writer.Area(outline, {Building,
                          {"building:levels", housing.levels},
                          {"addr:housenumber", std::to_string(number)}});
    if (dice.Chance(housing.shopChance)) {
        const Shop& shop = Shops[shops++ % std::size(Shops)];
        writer.Place(footprint.centre, {shop.tag, {"name", names.Place(shop.name)}});
    }
}

bool BlockBuilder::BuildLandmark(const TownPlan::Block& block, Plot& plot) {
    // The counter moves on only after a successful claim, so a landmark too large for this block
    // is the next one tried elsewhere.
    const Landmark& landmark = Landmarks[landmarks % std::size(Landmarks)];
    const Point plan = Centroid(block.outline);
    const Footprint footprint{Landscape::Bend(plan), Grain(block.outline), landmark.width,
                              landmark.depth};
    if (!plot.Claim(footprint, plan)) return false;
    ++landmarks;

    writer.Area(plot.Outline(), {landmark.grounds});
    if (landmark.structure.value == Pond.value) {
        const Ring pond = Blob(footprint, dice);
        writer.Area(pond, {Pond});
        Ring path;
        // The path keeps the pond's shape at 1.6 times its distance from the centre, and so never
        // touches the water.
        for (const Point point : pond) path.push_back(Lerp(footprint.centre, point, 1.6));
        WritePaths(writer, block.outline, path);
    } else {
        writer.Area(footprint.Corners(), {landmark.structure});
    }
    writer.Place(footprint.centre,
                 {landmark.tag, {"name", names.Place(landmark.name)}, {"religion", "christian"}});
    return true;
}

void BlockBuilder::BuildPark(const Ring& plan) {
    Plot plot(plan);
    writer.Area(plot.Outline(), {{"leisure", "park"}, {"name", names.Place("{} Common")}});
    // The side of a square of the same area, which needs an outline with a positive signed area. A
    // block of 200 by 200 metres gives 200, and a middle of 120 by 84.
    const double size = std::sqrt(SignedArea(plan));
    const Point centre = Centroid(plan);
    const Footprint middle{Landscape::Bend(centre), Grain(plan), size * 0.6, size * 0.42};
    // The common is already written by now, so a block with no room for the middle stays a plain
    // park.
    if (!plot.Claim(middle, centre)) return;
    WritePaths(writer, plan, Blob(middle, dice));
    // The pond and the path are rolled separately but cannot cross: the pond reaches at most 0.52
    // * 0.6 = 0.312 of the middle's size, and the path's points keep at least 0.32 away.
    writer.Area(Blob({middle.centre, middle.along, middle.width * 0.6, middle.depth * 0.55}, dice),
                {Pond});
    for (const Point corner : plan) {
        const Point spot = Lerp(centre, corner, 0.68);
        const Footprint copse{Landscape::Bend(spot), middle.along, size * 0.2, size * 0.15};
        // A copse that would run into the middle, an earlier copse or a street is left out.
        if (plot.Claim(copse, spot)) writer.Area(Blob(copse, dice), {{"natural", "wood"}});
    }
}

void BlockBuilder::BuildField(const Ring& plan) {
    writer.Area(Landscape::BendRing(plan), {{"landuse", dice.Chance(0.3) ? "meadow" : "farmland"}});
}

}  // namespace vusk::server
