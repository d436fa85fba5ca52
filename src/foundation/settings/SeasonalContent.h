#pragma once

#include <vector>

#include "foundation/config/tables/WorldTables.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

/// The table rows that belong to a seasonal event alone, as they travel in a downloadable file.
template <class Row>
struct SeasonalRows {
    std::vector<Row> dataArray;

    void MapJson(JsonFields& field) { field("dataArray", dataArray); }
};

using SeasonalOperations = SeasonalRows<OperationsData>;
using SeasonalHotspots = SeasonalRows<HotspotsData>;

}  // namespace vusk
