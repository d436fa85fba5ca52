#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "platform/base/Color.h"
#include "platform/base/Csv.h"
#include "platform/base/NamedEnum.h"
#include "platform/base/Result.h"
#include "platform/base/Text.h"

namespace vusk {

/// The row of a CSV file that is being read. A record's `MapColumns` names each of its columns to
/// it, always in the same order; the file must have just those columns, in any order. An empty cell
/// leaves its member as it is. Enumerations are written by name, colours as #RRGGBB, and the
/// elements of a list are separated by semicolons.
class TableRow {
public:
    /// Hands each row of the file to `readRow`. A failure names file, row and column.
    static Result<> ReadAll(const std::filesystem::path& file,
                            const std::function<void(TableRow&)>& readRow);

    template <class T>
    void operator()(const char* header, T& member) {
        const std::string* cell = NextCell(header);
        if (cell && !cell->empty()) Read(*cell, member);
    }

private:
    static constexpr char ListSeparator = ';';

    explicit TableRow(const CsvRow& headers) : headers(headers) {}

    Result<> ReadOne(const CsvRow& csvRow, const std::function<void(TableRow&)>& readRow);
    const std::string* NextCell(const char* header);
    void RefuseUnknownColumns();
    void Refuse(const std::string& text, std::string_view expected);
    void Fail(int line, std::string_view header, std::string_view problem);

    static void Read(const std::string& text, std::string& value) { value = text; }
    void Read(const std::string& text, int& value);
    void Read(const std::string& text, std::int64_t& value);
    void Read(const std::string& text, float& value);
    void Read(const std::string& text, double& value);
    void Read(const std::string& text, bool& value);
    void Read(const std::string& text, Color& value);

    template <NamedEnum E>
    void Read(const std::string& text, E& value) {
        if (const auto member = ParseEnum<E>(text)) value = *member;
        else Refuse(text, "a known name");
    }

    template <class Element>
    void Read(const std::string& text, std::vector<Element>& list) {
        for (const std::string& piece : Text::Split(text, ListSeparator))
            Read(std::string(Text::Trim(piece)), list.emplace_back());
    }

    const CsvRow& headers;
    const CsvRow* row = nullptr;
    std::vector<std::size_t> positions;  // Of the record's columns in the file, in mapping order.
    std::size_t mappedCount = 0;
    std::string error;
};

/// Appends the rows of a CSV file.
template <class Row>
Result<> ReadRows(const std::filesystem::path& file, std::vector<Row>& rows) {
    return TableRow::ReadAll(file, [&rows](TableRow& row) { rows.emplace_back().MapColumns(row); });
}

/// The file's folder stands for the spreadsheet and its name for the tab.
template <class Row>
Result<> ReadTable(const std::filesystem::path& file, Table<Row>& table) {
    table = {file.parent_path().filename().string(), file.stem().string(), {}};
    return ReadRows(file, table.dataArray);
}

}  // namespace vusk
