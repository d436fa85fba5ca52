#include "foundation/config/import/CellRange.h"

#include <string>

#include "platform/base/Math.h"
#include "platform/base/Text.h"

namespace vusk {

CellRange CellRange::Parse(std::string_view text) {
    CellRange range;
    std::string columnName;
    std::string rowNumber;
    bool isFirstCell = true;
    for (const char c : text) {
        if (c == ':') {
            range.startColumnIndex = ExcelColumnNameToNumber(columnName) - 1;
            columnName.clear();
            isFirstCell = false;
        } else if (c < '0' || c > '9') {
            columnName += c;
        } else if (isFirstCell) {
            rowNumber += c;
        }
    }
    range.startRowIndex = Text::ParseInt(rowNumber).value_or(0) - 1;
    range.endColumnIndex = ExcelColumnNameToNumber(columnName);
    return range;
}

int CellRange::ExcelColumnNameToNumber(std::string_view name) {
    constexpr int Letters = 26;
    double number = 0;  // An absurdly long name saturates.
    for (const char letter : Text::ToUpper(name)) number = number * Letters + (letter - 'A' + 1);
    return Math::Truncate(number);
}

}  // namespace vusk
