/*
 * Parses CSV by eating one string_view from the front, so what is left in it is what has not been
 * read yet. ParseCsv loops over rows, TakeCell takes a cell, and the Skip helpers remove only what
 * they match. The first error ends the parse with its row and column, and no rows are returned.
 */
#include "platform/base/Csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace vusk {
namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool SkipLineBreak(std::string_view& text) {
    // The pair goes first: matched as a lone "\r" and then "\n", one line end would count as two.
    return Skip(text, "\r\n") || Skip(text, "\n") || Skip(text, "\r");
}

/// None when a quote is never closed.
std::optional<std::string> TakeCell(std::string_view& text) {
    std::string cell;
    if (!Skip(text, "\"")) {
        cell = text.substr(0, text.find_first_of(",\r\n"));
        text.remove_prefix(cell.size());
        return cell;
    }
    while (true) {
        const auto quote = text.find('"');
        if (quote == std::string_view::npos) return std::nullopt;
        cell += text.substr(0, quote);
        text.remove_prefix(quote + 1);
        // A quote directly after a quote is a doubled one, so "a""b" yields a"b.
        if (!Skip(text, "\"")) return cell;
        cell += '"';
    }
}

Failure FailureAt(const CsvRow& row, std::size_t column, std::string_view reason) {
    return {fmt::format("row {}, column {}: {}", row.line, column, reason)};
}

}  // namespace

Result<std::vector<CsvRow>> ParseCsv(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    Skip(text, ByteOrderMark);

    std::vector<CsvRow> rows;
    for (int line = 1; !text.empty(); ++line) {
        if (SkipLineBreak(text)) continue;
        CsvRow row{line, {}};
        do {
            auto cell = TakeCell(text);
            if (!cell) return FailureAt(row, row.cells.size() + 1, "a quote is never closed");
            line += static_cast<int>(std::ranges::count(*cell, '\n'));
            row.cells.push_back(std::move(*cell));
        } while (Skip(text, ","));
        // An unquoted cell stops only at a comma, a line break or the end, so text left here
        // follows a quoted cell.
        if (!text.empty() && !SkipLineBreak(text))
            return FailureAt(row, row.cells.size(), "text follows a closing quote");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vusk
