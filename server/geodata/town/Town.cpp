/*
 * Draws the plan, then writes it through a single TownWriter: place names first, then river and
 * railway, streets and blocks. The same TownNames goes from the plan to the blocks, so its
 * counters run on instead of starting again. The plan is straight; quarter centres and landscape
 * lines are bent here as they are written.
 */
#include "server/geodata/town/Town.h"

#include "server/geodata/town/BlockBuilder.h"
#include "server/geodata/town/Landscape.h"
#include "server/geodata/town/StreetBuilder.h"
#include "server/geodata/town/TownNames.h"
#include "server/geodata/town/TownPlan.h"
#include "server/geodata/town/TownWriter.h"

namespace vusk::server::Town {
namespace {

/// The strip of land within some metres of the middle of the river.
Ring RiverStrip(double halfWidth) {
    // One bank is followed forwards and the other backwards, so that the outline runs round the
    // strip. With both in the same direction it would cross itself.
    Ring ring = Landscape::RiverLine(-halfWidth);
    const Polyline otherBank = Landscape::RiverLine(halfWidth);
    ring.insert(ring.end(), otherBank.rbegin(), otherBank.rend());
    return Landscape::BendRing(ring);
}

void WriteLandscape(TownWriter& writer) {
    using namespace Landscape;
    writer.Area(RiverStrip(QuayOffset), {{"landuse", "meadow"}});
    writer.Area(RiverStrip(RiverHalfWidth), {{"natural", "water"}});
    writer.Line(BendLine(RiverLine(0)), {{"waterway", "river"}, {"name", "River Alder"}});
    for (const double side : {-1, 1}) {
        // The path runs midway between the water's edge and the embankment.
        writer.Line(BendLine(RiverLine(side * (RiverHalfWidth + QuayOffset) / 2)),
                    {{"highway", "footway"}});
        writer.Line(BendLine(RailwayLine(side * TrackOffset)), {{"railway", "rail"}});
    }
}

}  // namespace

MapData Generate() {
    TownNames names;
    const TownPlan plan = TownPlan::Draw(names);
    TownWriter writer(Centre);
    writer.Place({}, {{"place", "city"}, {"name", Name}});
    for (const TownPlan::Quarter& quarter : plan.quarters) {
        writer.Place(Landscape::Bend(quarter.centre),
                     {{"place", quarter.isVillage ? "village" : "suburb"}, {"name", quarter.name}});
    }
    WriteLandscape(writer);
    WriteStreets(plan.streets, writer);
    BlockBuilder blocks(writer, names);
    for (const TownPlan::Block& block : plan.blocks) blocks.Build(block);
    return std::move(writer).Finish();
}

}  // namespace vusk::server::Town
