/*
 * Finds the pot of a combo level by using the level as an index, so the order of the rows decides
 * which level each of them serves.
 */
#include "foundation/config/assets/ComboConfigs.h"

#include "foundation/config/tables/TableReader.h"
#include "platform/base/Log.h"

namespace vusk {

void ComboConfig::MapColumns(TableRow& column) {
    column("potCurrency", potCurrency);
}

const ComboConfig* ComboConfigs::FindConfig(int comboLevel) const {
    if (comboLevel >= 0 && comboLevel < std::ssize(comboConfigs))
        return &comboConfigs[static_cast<std::size_t>(comboLevel)];
    Log::Error("No combo config found for level {}", comboLevel);
    return nullptr;
}

}  // namespace vusk
