#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace vusk {

struct CsvRow {
    int line = 0;  // Where the row begins in its file, counted from 1.
    std::vector<std::string> cells;
};

/// Reads comma-separated text. A cell in double quotes may hold commas, line breaks and doubled
/// quotes. Empty lines are passed over.
Result<std::vector<CsvRow>> ParseCsv(std::string_view text);

}  // namespace vusk
