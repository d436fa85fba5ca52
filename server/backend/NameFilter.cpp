/*
 * Checks a name's length and characters, and separately searches a simplified form of it for
 * blocked words.
 */
#include "server/backend/NameFilter.h"

#include <QList>

#include "platform/base/Text.h"
#include "server/backend/Content.h"

namespace vusk::server::NameFilter {
namespace {

// Keeps only a to z after replacing look-alikes by position: "W0-r_D" gives "word". Other
// characters, accented letters included, are dropped.
std::string BareLetters(std::string_view name) {
    constexpr std::string_view LookAlikes = "013457@$";
    constexpr std::string_view Letters = "oieastas";
    std::string bare;
    for (const char c : Text::ToLower(name)) {
        if (const auto index = LookAlikes.find(c); index != std::string_view::npos)
            bare += Letters[index];
        else if (c >= 'a' && c <= 'z') bare += c;
    }
    return bare;
}

}  // namespace

bool IsWellFormed(std::string_view name) {
    // Counts code points, not bytes, so "Zoë" has 3 and passes.
    const auto characters = ToQt(name).toUcs4();
    return characters.size() >= Shortest && characters.size() <= Longest &&
           std::ranges::none_of(characters, [](char32_t character) {
               return QChar::category(character) == QChar::Other_Control;
           });
}

std::optional<std::string> FindObjection(Content& content, std::string_view name) {
    const std::string bare = BareLetters(name);
    for (const auto& [category, words] : content.BlockedWords())
        for (const std::string& word : words)
            if (Text::Contains(bare, word)) return category;
    return std::nullopt;
}

}  // namespace vusk::server::NameFilter
