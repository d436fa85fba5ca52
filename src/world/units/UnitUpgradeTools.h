#pragma once

namespace vusk {

struct UnitsData;

/// The rules of unit upgrades.
/// Placeholder: every level is 0 yet.
class UnitUpgradeTools {
public:
    int GetUnitLevel(const UnitsData& /*unitsData*/, int /*playArea*/) const { return 0; }
};

}  // namespace vusk
