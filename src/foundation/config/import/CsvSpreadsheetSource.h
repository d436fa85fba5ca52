#pragma once

#include <filesystem>

#include "foundation/config/import/ISpreadsheetSource.h"

namespace vusk {

/// Stands in for the spreadsheet service with a folder. A spreadsheet is the subfolder named by its
/// id and a tab is a CSV file in it. Its "tabs.txt" names one tab a line, and so gives each its
/// numeric id, from 0. Every sign-in is granted.
class CsvSpreadsheetSource final : public ISpreadsheetSource {
public:
    explicit CsvSpreadsheetSource(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Authorize(const SpreadsheetSignIn& signIn) override;
    Result<std::vector<SheetRow>> GetValues(const std::string& tokens,
                                            const std::string& spreadsheetId,
                                            const std::string& range) override;
    Result<> BatchUpdate(const std::string& tokens, const std::string& spreadsheetId,
                         const std::vector<UpdateCellsRequest>& requests) override;

private:
    Result<std::filesystem::path> FindTab(const std::string& spreadsheetId, int sheetId) const;

    std::filesystem::path folder;
};

}  // namespace vusk
