/*
 * Lists pointers to the rows of the unit table, sorted by the place of each unit's service.
 */
#include "screens/managers/UnitTypeOrder.h"

#include <algorithm>

#include "foundation/config/GameConfig.h"
#include "world/units/UnitTools.h"

namespace vusk {

std::vector<const UnitsData*> UnitTypesByService() {
    std::vector<const UnitsData*> types;
    for (const UnitsData& type : Inject<GameConfig>()->units) types.push_back(&type);
    Inject<UnitTools> unitTools;
    // A stable sort keeps types of the same service in the order of the table.
    std::ranges::stable_sort(types, {}, [&](const UnitsData* type) {
        return unitTools->BuildingTypeOrder(type->unitname);
    });
    return types;
}

}  // namespace vusk
