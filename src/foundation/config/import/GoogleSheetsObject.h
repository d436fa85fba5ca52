#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/import/CellRange.h"
#include "foundation/config/import/ISpreadsheetSource.h"
#include "platform/base/Text.h"
#include "platform/engine/Inject.h"

namespace vusk {

class Settings;

/// A spreadsheet source together with the tokens of a sign-in.
struct SheetsService {
    ISpreadsheetSource* source = nullptr;
    std::string tokens;
};

/// The base of a configuration asset that mirrors a range of a spreadsheet. Its commands are for
/// authoring: they need an `ISpreadsheetSource`, which the game itself never binds.
class GoogleSheetsObject {
public:
    /// Names the folder of "OAuth2.json" and "token.json". It must lie outside the source tree,
    /// and the client secrets must be readable by their owner only.
    static constexpr const char* CredentialsSetting = "spreadsheetCredentialsFolder";

    virtual ~GoogleSheetsObject() = default;

    virtual Result<> DownloadData() = 0;
    virtual Result<> UploadAllData() = 0;

    /// Signs in anew.
    Result<SheetsService> GetSheetsService() const;
    /// A row may hold fewer cells than the range is wide.
    Result<std::vector<SheetRow>> GetSheetDataByWorksheetRange() const;
    CellRange ParseRange() const { return CellRange::Parse(worksheetRange); }
    Result<> SendUploadRequestWithRowDataList(std::vector<SheetRow> rows) const;
    Result<> SendBatchUploadRequest(const std::vector<UpdateCellsRequest>& requests) const;

    /// A missing or empty cell gives the type's default; one that is no `T` gives none.
    template <class T>
    static std::optional<T> TryConvertObjectTo(const SheetCell& cell) {
        if (!cell || cell->empty()) return T{};
        if constexpr (std::same_as<T, std::string>) return *cell;
        else if constexpr (std::same_as<T, bool>) return ParseBool(*cell);
        else if constexpr (std::same_as<T, int>) return Text::ParseInt(*cell);
        else if constexpr (std::same_as<T, std::int64_t>) return Text::ParseInt64(*cell);
        else return std::optional<T>(Text::ParseDouble(*cell));
    }

    std::string spreadsheetId;
    std::string worksheetName;
    int sheetId = 0;             // The tab's numeric id, for writing.
    std::string worksheetRange;  // Such as "A2:G".

private:
    static std::optional<bool> ParseBool(std::string_view text);

    Inject<ISpreadsheetSource> spreadsheetSource;
    Inject<Settings> settings;
};

/// The base of the game's own spreadsheet-backed assets.
class VUSKGoogleSheetsObject : public GoogleSheetsObject {
public:
    /// Without white space around it; a missing cell stays missing.
    static SheetCell GetTrimmed(const SheetRow& row, std::size_t index);
};

}  // namespace vusk
