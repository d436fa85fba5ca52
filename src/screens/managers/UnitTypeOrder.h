#pragma once

#include <vector>

namespace vusk {

struct UnitsData;

/// The rows of the unit table, service by service, as the fleet's grids show them.
std::vector<const UnitsData*> UnitTypesByService();

}  // namespace vusk
