#pragma once

#include <string_view>

namespace vusk {

/// The numbers of a range such as "A2:G", which runs on to the last row. What the text does not
/// give is -1.
struct CellRange {
    int startRowIndex = -1;
    int startColumnIndex = -1;
    int endColumnIndex = -1;  // Exclusive.

    static CellRange Parse(std::string_view text);
    /// A is 1, Z is 26 and AA is 27.
    static int ExcelColumnNameToNumber(std::string_view name);

    int Width() const { return endColumnIndex - startColumnIndex; }
    bool IsValid() const { return startRowIndex >= 0 && startColumnIndex >= 0 && Width() > 0; }

    bool operator==(const CellRange&) const = default;
};

}  // namespace vusk
