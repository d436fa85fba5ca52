#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/toolkit/Localization.h"

namespace vusk {

struct CsvRow;

/// Every term with its text in each language. A category is one CSV table with the column "Term"
/// and a column for each language, headed by its code.
class TermCatalog {
public:
    /// The terms of this table stand alone, without "Category/" before them.
    static constexpr std::string_view NoCategory = "NoCategory";

    explicit TermCatalog(std::vector<Language> languages) : languages(std::move(languages)) {}

    /// Adds each "<Category>.csv" of the folder. Faults are logged, and what is sound is kept.
    void AddFolder(const std::filesystem::path& folder);
    /// Reports the first faulty row and keeps the sound ones.
    Result<> AddCategory(std::string_view category, std::string_view csv);

    const std::vector<Language>& Languages() const { return languages; }
    /// Null when the term or the language is unknown.
    const std::string* Find(std::string_view term, std::string_view language) const;
    /// The texts of each term, in the order of `Languages`.
    const auto& Terms() const { return terms; }

private:
    Result<> AddRow(std::string_view category, const CsvRow& header, const CsvRow& row);

    std::vector<Language> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
};

}  // namespace vusk
