#pragma once

#include <string>
#include <vector>

namespace vusk {

class TableRow;

/// One tab of the design spreadsheet. The order of its rows is meaningful. A row's members are the
/// tab's headers in lower case; those that begin with "no import" are the designers' notes.
template <class Row>
struct Table {
    std::string sheetName;
    std::string worksheetName;
    std::vector<Row> dataArray;

    auto begin() const { return dataArray.begin(); }
    auto end() const { return dataArray.end(); }
};

}  // namespace vusk
