#pragma once

#include <optional>
#include <span>
#include <vector>

#include "server/geodata/data/Geometry.h"

/// Puts together the long lines and outlines that OpenStreetMap stores in pieces.
namespace vusk::server::Outlines {

enum class Reversal { Allowed, Forbidden };

/// Chains lines that share an end point. A chain that comes back to its start ends there.
std::vector<Polyline> Join(std::vector<Polyline> pieces, Reversal reversal);

/// Where a coast stops because the extract lacks its next nodes, which lie outside the box that the
/// extract was cut to: the last point before them and the first after them, when the extract holds
/// one.
struct Cut {
    std::optional<Point> out;
    std::optional<Point> back;
};

/// The rings of the sea, for the even-odd rule, from coastlines that have the land on their left. A
/// coast that stops inside `bounds` is continued to their edge, unless a hole in the data parts it
/// from the start of a coast that lies nearer than the edge. A coast that goes out where it was cut
/// and comes back follows the edge between the two, the way that keeps its land on the left and
/// crosses no other coast.
std::vector<Ring> Sea(std::vector<Polyline> coastlines, const Box& bounds,
                      std::span<const Cut> cuts = {});

}  // namespace vusk::server::Outlines
