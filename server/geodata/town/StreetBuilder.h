#pragma once

#include "server/geodata/town/TownPlan.h"

namespace vusk::server {

class TownWriter;

/// Joins the planned streets where they meet and writes them as ways. Side streets end at the
/// river's embankments and at the railway; main roads cross.
void WriteStreets(const std::vector<TownPlan::Street>& streets, TownWriter& writer);

}  // namespace vusk::server
