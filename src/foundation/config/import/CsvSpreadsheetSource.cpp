#include "foundation/config/import/CsvSpreadsheetSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "foundation/config/import/CellRange.h"
#include "platform/base/Csv.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace vusk {
namespace {

using Grid = std::vector<std::vector<std::string>>;

Result<Grid> ReadGrid(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) return Failure{fmt::format("The tab {} cannot be read", file.string())};
    auto rows = ParseCsv(*text);
    if (!rows) return Failure{fmt::format("{}: {}", file.string(), rows.Error())};
    Grid grid;
    for (CsvRow& row : *rows) grid.push_back(std::move(row.cells));
    return grid;
}

std::string ToCsv(const Grid& grid) {
    std::string text;
    for (std::vector<std::string> cells : grid) {
        for (std::string& cell : cells)
            if (cell.find_first_of(",\"\r\n") != std::string::npos)
                cell = '"' + Text::Replace(cell, "\"", "\"\"") + '"';
        const std::string line = Text::Join(cells, ",");
        text += line.empty() ? "," : line;  // An empty line would not count as a row.
        text += '\n';
    }
    return text;
}

SheetRow Cut(const std::vector<std::string>& cells, const CellRange& range) {
    SheetRow row;
    for (const std::string& cell :
         cells | std::views::drop(range.startColumnIndex) | std::views::take(range.Width()))
        row.emplace_back(cell);
    while (!row.empty() && row.back()->empty()) row.pop_back();
    return row;
}

/// Grows the list to hold that position.
template <class Element>
Element& Reach(std::vector<Element>& list, int index) {
    const auto position = static_cast<std::size_t>(index);
    if (list.size() <= position) list.resize(position + 1);
    return list[position];
}

Result<> Apply(UpdateCellsRequest request, Grid& grid) {
    const GridRange& range = request.range;
    const int width = range.endColumnIndex - range.startColumnIndex;
    const int height = range.endRowIndex - range.startRowIndex;
    const auto isTooWide = [width](const SheetRow& row) { return std::ssize(row) > width; };
    if (range.startRowIndex < 0 || range.startColumnIndex < 0 ||
        std::ssize(request.rows) > height || std::ranges::any_of(request.rows, isTooWide))
        return Failure{"The rows do not fit their range"};

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Reach(Reach(grid, range.startRowIndex + y), range.startColumnIndex + x) =
                Reach(Reach(request.rows, y), x).value_or("");
    return {};
}

}  // namespace

std::optional<std::string> CsvSpreadsheetSource::Authorize(const SpreadsheetSignIn&) {
    return "{}";
}

Result<std::vector<SheetRow>> CsvSpreadsheetSource::GetValues(const std::string&,
                                                              const std::string& spreadsheetId,
                                                              const std::string& range) {
    const std::size_t mark = range.rfind('!');
    const auto cells =
        mark == std::string::npos ? CellRange{} : CellRange::Parse(range.substr(mark + 1));
    if (!cells.IsValid()) return Failure{"Unable to parse range: " + range};
    const auto grid = ReadGrid(folder / spreadsheetId / (range.substr(0, mark) + ".csv"));
    if (!grid) return Failure{grid.Error()};

    std::vector<SheetRow> rows;
    for (const auto& row : *grid | std::views::drop(cells.startRowIndex))
        rows.push_back(Cut(row, cells));
    return rows;
}

Result<> CsvSpreadsheetSource::BatchUpdate(const std::string&, const std::string& spreadsheetId,
                                           const std::vector<UpdateCellsRequest>& requests) {
    // Nothing is written unless every request is sound.
    std::map<std::filesystem::path, Grid> changed;
    for (const UpdateCellsRequest& request : requests) {
        const auto file = FindTab(spreadsheetId, request.range.sheetId);
        if (!file) return Failure{file.Error()};
        if (!changed.contains(*file)) {
            auto grid = ReadGrid(*file);
            if (!grid) return Failure{grid.Error()};
            changed[*file] = std::move(*grid);
        }
        if (auto applied = Apply(request, changed[*file]); !applied) return applied;
    }
    for (const auto& [file, grid] : changed)
        if (auto written = WriteFile(file, ToCsv(grid)); !written) return written;
    return {};
}

Result<std::filesystem::path> CsvSpreadsheetSource::FindTab(const std::string& spreadsheetId,
                                                            int sheetId) const {
    const std::string index = ReadFile(folder / spreadsheetId / "tabs.txt").value_or("");
    const auto names = Text::Split(Text::Trim(index), '\n');
    if (index.empty() || sheetId < 0 || sheetId >= std::ssize(names))
        return Failure{fmt::format("The spreadsheet {} has no tab {}", spreadsheetId, sheetId)};
    const std::string_view name = Text::Trim(names[static_cast<std::size_t>(sheetId)]);
    return folder / spreadsheetId / fmt::format("{}.csv", name);
}

}  // namespace vusk
