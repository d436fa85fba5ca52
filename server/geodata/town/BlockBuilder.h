#pragma once

#include "server/geodata/town/Dice.h"
#include "server/geodata/town/TownPlan.h"

namespace vusk::server {

class Plot;
class TownNames;
class TownWriter;
struct Footprint;

/// Fills the blocks of the generated town with houses, shops, landmarks, parks and fields. Shops
/// and landmarks are dealt out in turn, so that every kind is found in every part of the town.
class BlockBuilder {
public:
    BlockBuilder(TownWriter& writer, TownNames& names) : writer(writer), names(names) {}

    void Build(const TownPlan::Block& block);

private:
    struct Housing;

    void BuildUp(const TownPlan::Block& block, const Housing& housing);
    void BuildRow(Plot& plot, Point from, Point to, const Housing& housing);
    void BuildHouse(const Footprint& footprint, int number, const Housing& housing);
    bool BuildLandmark(const TownPlan::Block& block, Plot& plot);
    void BuildPark(const Ring& plan);
    void BuildField(const Ring& plan);

    TownWriter& writer;
    TownNames& names;
    Dice dice{1};
    size_t shops = 0;
    size_t landmarks = 0;
};

}  // namespace vusk::server
