#include "foundation/config/import/GoogleSheetsObject.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr const char* ReadWriteScope = "https://www.googleapis.com/auth/spreadsheets";
constexpr double SignInTimeoutSeconds = 10;

fs::path Resolved(const fs::path& path) {
    std::error_code ignored;
    return fs::weakly_canonical(fs::absolute(path, ignored), ignored);
}

bool IsInSourceTree(const fs::path& folder) {
    const fs::path root = Resolved(ContentPath()).parent_path();
    const fs::path resolved = Resolved(folder);
    return std::ranges::mismatch(root, resolved).in1 == root.end();
}

Result<std::string> ReadClientSecrets(const fs::path& folder) {
    if (folder.empty() || IsInSourceTree(folder))
        return Failure{fmt::format("The setting {} must name a folder outside the source tree",
                                   GoogleSheetsObject::CredentialsSetting)};

    const fs::path file = folder / "OAuth2.json";
    auto secrets = ReadFile(file);
    if (!secrets) return Failure{file.string() + " cannot be read"};

    std::error_code ignored;
    const fs::perms notOwner = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(file, ignored).permissions() & notOwner) != fs::perms::none)
        return Failure{file.string() + " must be readable by its owner only"};
    return std::move(*secrets);
}

}  // namespace

Result<SheetsService> GoogleSheetsObject::GetSheetsService() const {
    ISpreadsheetSource* source = spreadsheetSource.Find();
    if (!source) return Failure{"No spreadsheet source is available"};

    const fs::path folder = settings->Get(CredentialsSetting);
    const auto secrets = ReadClientSecrets(folder);
    if (!secrets) return Failure{secrets.Error()};

    const fs::path tokenFile = folder / "token.json";
    const auto tokens = source->Authorize({.clientSecrets = *secrets,
                                           .storedTokens = ReadFile(tokenFile).value_or(""),
                                           .user = "user",
                                           .scope = ReadWriteScope,
                                           .timeout = TimeSpan::FromSeconds(SignInTimeoutSeconds)});
    if (!tokens) {
        const Failure timedOut{"Auth request timed out"};
        Log::Error("{}", timedOut.message);
        return timedOut;
    }
    if (const auto kept = WriteFile(tokenFile, *tokens, FileAccess::OwnerOnly); !kept)
        return Failure{kept.Error()};
    return SheetsService{source, *tokens};
}

Result<std::vector<SheetRow>> GoogleSheetsObject::GetSheetDataByWorksheetRange() const {
    const auto service = GetSheetsService();
    if (!service) return Failure{service.Error()};
    return service->source->GetValues(service->tokens, spreadsheetId,
                                      worksheetName + "!" + worksheetRange);
}

Result<> GoogleSheetsObject::SendUploadRequestWithRowDataList(std::vector<SheetRow> rows) const {
    const CellRange cells = ParseRange();
    const GridRange range{.sheetId = sheetId,
                          .startRowIndex = cells.startRowIndex,
                          .endRowIndex = cells.startRowIndex + static_cast<int>(rows.size()),
                          .startColumnIndex = cells.startColumnIndex,
                          .endColumnIndex = cells.endColumnIndex};
    return SendBatchUploadRequest({{range, std::move(rows)}});
}

Result<> GoogleSheetsObject::SendBatchUploadRequest(
    const std::vector<UpdateCellsRequest>& requests) const {
    const auto service = GetSheetsService();
    if (!service) return Failure{service.Error()};
    auto sent = service->source->BatchUpdate(service->tokens, spreadsheetId, requests);
    if (sent) Log::Info("Done!");
    return sent;
}

std::optional<bool> GoogleSheetsObject::ParseBool(std::string_view text) {
    if (Text::EqualsIgnoreCase(Text::Trim(text), "true")) return true;
    if (Text::EqualsIgnoreCase(Text::Trim(text), "false")) return false;
    return std::nullopt;
}

SheetCell VUSKGoogleSheetsObject::GetTrimmed(const SheetRow& row, std::size_t index) {
    if (index >= row.size() || !row[index]) return std::nullopt;
    return std::string(Text::Trim(*row[index]));
}

}  // namespace vusk
