/*
 * Reads CSV tables into one map from a term to its texts. A folder is split into files, a file
 * into rows, and each row becomes a list of texts in the order of the languages given to the
 * constructor. Lookup relies on that order to pick a text by its position. A faulty row is left
 * out and reported, while the rows around it are still added.
 */
#include "platform/toolkit/TermCatalog.h"

#include <algorithm>

#include "platform/base/Csv.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vusk {

void TermCatalog::AddFolder(const std::filesystem::path& folder) {
    for (const auto& file : ListFiles(folder, ".csv"))
        if (const auto added = AddCategory(file.stem().string(), ReadFile(file).value_or(""));
            !added)
            Log::Error("Cannot read all terms of {}: {}", file.filename().string(), added.Error());
}

Result<> TermCatalog::AddCategory(std::string_view category, std::string_view csv) {
    const auto rows = ParseCsv(csv);
    if (!rows) return Failure{rows.Error()};
    if (rows->empty() || rows->front().cells.front() != "Term")
        return Failure{"the first column must be headed \"Term\""};

    // Stays a success until the first faulty row, and later faults do not replace it.
    Result<> outcome;
    for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
        const auto added = AddRow(category, rows->front(), *row);
        if (!added && outcome)
            outcome = Failure{fmt::format("line {}: {}", row->line, added.Error())};
    }
    return outcome;
}

const std::string* TermCatalog::Find(std::string_view term, std::string_view language) const {
    const auto texts = terms.find(term);
    const auto column = std::ranges::find(languages, language, &Language::name);
    if (texts == terms.end() || column == languages.end()) return nullptr;
    return &texts->second[static_cast<std::size_t>(column - languages.begin())];
}

Result<> TermCatalog::AddRow(std::string_view category, const CsvRow& header, const CsvRow& row) {
    if (row.cells.size() != header.cells.size())
        return Failure{
            fmt::format("{} cells in place of {}", row.cells.size(), header.cells.size())};

    std::vector<std::string> texts;
    for (const Language& language : languages) {
        const auto column = std::ranges::find(header.cells, language.code);
        const auto index = static_cast<std::size_t>(column - header.cells.begin());
        // A language without a column gets an empty text, so that the positions of the languages
        // after it do not shift.
        texts.push_back(column == header.cells.end() ? "" : row.cells[index]);
    }

    const std::string& name = row.cells.front();
    const std::string term = category == NoCategory ? name : fmt::format("{}/{}", category, name);
    // An existing entry is left as it is. The same term with equal texts passes, and with
    // different texts the first entry stays and the row is reported.
    if (terms.try_emplace(term, texts).first->second != texts)
        return Failure{fmt::format("\"{}\" already has another text", name)};
    return {};
}

}  // namespace vusk
