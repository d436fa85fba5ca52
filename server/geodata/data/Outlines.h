#pragma once

#include <vector>

#include "server/geodata/data/Geometry.h"

/// Puts together the long lines and outlines that OpenStreetMap stores in pieces.
namespace vusk::server::Outlines {

enum class Reversal { Allowed, Forbidden };

/// Chains lines that share an end point. A chain that comes back to its start ends there.
std::vector<Polyline> Join(std::vector<Polyline> pieces, Reversal reversal);

/// The rings of the sea, for the even-odd rule, from coastlines that have the land on their left. A
/// coast that the extract cuts off is continued to the edge of `bounds`.
std::vector<Ring> Sea(std::vector<Polyline> coastlines, const Box& bounds);

}  // namespace vusk::server::Outlines
