/*
 * Turns a CSV file into typed records row by row and stops at the first problem. ReadAll passes
 * one reader over the parsed rows, and ReadOne hands it to the callback, whose column calls fetch
 * cells through NextCell and convert them with the Read overloads. The first row fixes the column
 * positions that later rows reuse. Conversions return nothing: they leave their message in the
 * shared error text, which ReadOne turns into a failure once the callback is done.
 */
#include "foundation/config/tables/TableReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Files.h"

namespace vusk {
namespace {

/// Whether the whole text is the number.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value, base...);
    // Both tests are needed, since from_chars is content with a leading number: "12x" gives 12
    // without a problem but stops before the x.
    return problem == std::errc{} && stop == end;
}

}  // namespace

Result<> TableRow::ReadAll(const std::filesystem::path& file,
                           const std::function<void(TableRow&)>& readRow) {
    const auto within = [&file](std::string_view problem) {
        return Failure{fmt::format("{}: {}", file.string(), problem)};
    };
    const auto text = ReadFile(file);
    if (!text) return within("the file cannot be read");
    const auto rows = ParseCsv(*text);
    if (!rows) return within(rows.Error());
    if (rows->empty()) return within("the row of headers is missing");

    TableRow reader(rows->front());
    // Row 0 holds the headers, so a file with headers alone succeeds without a record.
    for (std::size_t i = 1; i < rows->size(); ++i)
        if (const auto read = reader.ReadOne((*rows)[i], readRow); !read)
            return within(read.Error());
    return {};
}

Result<> TableRow::ReadOne(const CsvRow& csvRow, const std::function<void(TableRow&)>& readRow) {
    const std::size_t width = headers.cells.size();
    if (csvRow.cells.size() < width) {
        // With five headers and three cells this names the header at position 3, the first one
        // without a cell.
        Fail(csvRow.line, headers.cells[csvRow.cells.size()], "the cell is missing");
    } else if (csvRow.cells.size() > width) {
        // There is no header to name here, so the column is given by its number from 1: with five
        // headers, column 6.
        Fail(csvRow.line, std::to_string(width + 1), "the cell has no header");
    } else {
        const bool isFirstRow = row == nullptr;
        row = &csvRow;
        mappedCount = 0;
        readRow(*this);
        // The check needs the positions that the callback has just collected, and these stay the
        // same for later rows.
        if (isFirstRow) RefuseUnknownColumns();
    }
    if (!error.empty()) return Failure{error};
    return {};
}

const std::string* TableRow::NextCell(const char* header) {
    // After a problem the remaining columns of the row are skipped, so their members keep their
    // defaults.
    if (!error.empty()) return nullptr;
    // In the first row the count has caught up with the list at each call, so the header is looked
    // up and its position kept. Later rows take the kept positions in turn and ignore the header
    // passed in.
    if (mappedCount == positions.size()) {
        const auto found = std::ranges::find(headers.cells, header);
        if (found == headers.cells.end()) {
            Fail(headers.line, header, "the column is missing");
            return nullptr;
        }
        positions.push_back(static_cast<std::size_t>(found - headers.cells.begin()));
    }
    return &row->cells[positions[mappedCount++]];
}

void TableRow::RefuseUnknownColumns() {
    // The lookup finds the first of two equal headers, so the position of the second is not in the
    // list and is refused here.
    for (std::size_t i = 0; i < headers.cells.size(); ++i)
        if (std::ranges::find(positions, i) == positions.end())
            Fail(headers.line, headers.cells[i], "the column is unknown or repeated");
}

void TableRow::Refuse(const std::string& text, std::string_view expected) {
    // NextCell has already counted the refused cell, hence the step back by one.
    Fail(row->line, headers.cells[positions[mappedCount - 1]],
         fmt::format("\"{}\" is not {}", text, expected));
}

void TableRow::Fail(int line, std::string_view header, std::string_view problem) {
    // Only the first problem is kept, as later ones may merely follow from it.
    if (error.empty()) error = fmt::format("row {}, column {}: {}", line, header, problem);
}

void TableRow::Read(const std::string& text, int& value) {
    if (!ParseWhole(text, value)) Refuse(text, "a whole number of 32 bits");
}

void TableRow::Read(const std::string& text, std::int64_t& value) {
    if (!ParseWhole(text, value)) Refuse(text, "a whole number");
}

void TableRow::Read(const std::string& text, float& value) {
    // from_chars also accepts "inf" and "nan", which the second test keeps out.
    if (!ParseWhole(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void TableRow::Read(const std::string& text, double& value) {
    if (!ParseWhole(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void TableRow::Read(const std::string& text, bool& value) {
    value = Text::EqualsIgnoreCase(text, "true");
    if (!value && !Text::EqualsIgnoreCase(text, "false")) Refuse(text, "TRUE or FALSE");
}

void TableRow::Read(const std::string& text, Color& value) {
    constexpr std::string_view Form = "#RRGGBB";
    constexpr int Hexadecimal = 16;
    std::uint32_t rgb = 0;
    // The length of seven leaves exactly six digits after the sign: "#FF8000" is read in base 16
    // as 0xFF8000.
    if (text.size() == Form.size() && text[0] == '#' &&
        ParseWhole(text.substr(1), rgb, Hexadecimal))
        value = Color::FromRgb(rgb);
    else Refuse(text, fmt::format("a colour ({})", Form));
}

}  // namespace vusk
