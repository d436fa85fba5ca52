#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Result.h"

namespace vusk {

/// None is a missing cell, which differs from one with an empty text.
using SheetCell = std::optional<std::string>;
using SheetRow = std::vector<SheetCell>;

/// A rectangle of one tab. Indices count from 0, and the ends are exclusive.
struct GridRange {
    int sheetId = 0;
    int startRowIndex = 0;
    int endRowIndex = 0;
    int startColumnIndex = 0;
    int endColumnIndex = 0;
};

/// Replaces the cells of a range; those that `rows` does not reach are emptied.
struct UpdateCellsRequest {
    GridRange range;
    std::vector<SheetRow> rows;
    std::string fields = "*";  // Which properties of the cells are replaced.
};

struct SpreadsheetSignIn {
    std::string clientSecrets;
    std::string storedTokens;  // Empty at the first sign-in.
    std::string user;
    std::string scope;
    TimeSpan timeout;
};

/// Where the designers' spreadsheets are kept. Only authoring tools bind one; the game has none.
class ISpreadsheetSource {
public:
    virtual ~ISpreadsheetSource() = default;

    /// The tokens that the other calls need; none when the user did not consent in time.
    virtual std::optional<std::string> Authorize(const SpreadsheetSignIn& signIn) = 0;
    /// `range` is such as "Regions!A2:G". Empty cells at the end of a row are left out.
    virtual Result<std::vector<SheetRow>> GetValues(const std::string& tokens,
                                                    const std::string& spreadsheetId,
                                                    const std::string& range) = 0;
    virtual Result<> BatchUpdate(const std::string& tokens, const std::string& spreadsheetId,
                                 const std::vector<UpdateCellsRequest>& requests) = 0;
};

}  // namespace vusk
