#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace vusk {

class TermCatalog;

struct Language {
    std::string name;  // In English, such as "German". This is what a save game stores.
    std::string code;  // Such as "de".
    bool isRightToLeft = false;
};

/// Values for the named parameters of a text, which are written "{NAME}".
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// Supplies parameter values to every text of the game.
class TextParameterProvider : public Owner {
public:
    virtual ~TextParameterProvider() = default;

    /// None for a parameter that it does not supply.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

}  // namespace vusk

/// The game's texts in the player's language. The term "Category/Name" is the row "Name" of
/// "content/terms/Category.csv". Languages go by their name; the empty name is the current one.
///
/// Templates use `Loca.text("Category/Name")`, or a `Translation` where a class sets parameters.
namespace vusk::Localization {

/// The text with its parameters filled in. A missing term is logged once and stands for itself.
std::string Translate(std::string_view term, const TextParameters& parameters = {},
                      std::string_view language = {});
/// The same with the parameters left as they are written.
std::string GetTranslation(std::string_view term, std::string_view language = {});
/// For terms that may well be missing: none then, and nothing is logged.
std::optional<std::string> FindTranslation(std::string_view term, std::string_view language = {});

/// Asks `parameters` and then the providers for each "{NAME}"; one that nobody knows stays.
std::string ApplyParameters(std::string_view text, const TextParameters& parameters = {});
/// A provider is listed once, and for as long as it exists.
void AddParameterProvider(const TextParameterProvider& provider);

const std::vector<Language>& Languages();
bool HasLanguage(std::string_view name);
const Language& CurrentLanguage();
/// An unknown language changes nothing.
void SetCurrentLanguage(std::string_view name);
inline bool IsRightToLeft() {
    return CurrentLanguage().isRightToLeft;
}
/// The name of the device's language, which the game may not speak.
std::string DeviceLanguage();

/// Raised when every text may have changed: with another language or other terms.
Event<>& OnLanguageChanged();

/// The terms that ship with the game, as they now stand on disk.
std::shared_ptr<const TermCatalog> LoadShippedTerms();
/// Replaces the terms. The language stays when the new terms have it.
void UseTerms(std::shared_ptr<const TermCatalog> terms);

}  // namespace vusk::Localization
