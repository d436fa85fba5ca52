#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vusk {

/// Texts by key, read as the type that the reader asks for. Numbers are parsed once, since many
/// readers ask every frame. Each getter answers none for a missing key or a text of another type.
class SettingValues {
public:
    template <class Value>
    using ByKey = std::map<std::string, Value, std::less<>>;

    SettingValues() = default;
    explicit SettingValues(ByKey<std::string> texts) : texts(std::move(texts)) {}

    const std::string* FindText(std::string_view key) const;
    /// "True" or "False" in any letter case.
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    /// The decimal mark is "." or ","; a sign may lead or trail, and parentheses mean minus.
    std::optional<double> FindDouble(std::string_view key) const;

private:
    ByKey<std::string> texts;
    mutable ByKey<int> intCache;
    mutable ByKey<double> doubleCache;
};

}  // namespace vusk
