/*
 * Looks up the game's texts by term and language and fills in their parameters. Translate gets the
 * text through GetTranslation, which falls back to the term itself, and passes it to
 * ApplyParameters. The terms, the current language, the providers and the terms already reported
 * live in one State per game. Changes of language or terms are stored there first and then
 * announced through OnLanguageChanged.
 */
#include "platform/toolkit/Localization.h"

#include <QLocale>
#include <algorithm>
#include <set>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/TermCatalog.h"

namespace vusk::Localization {
namespace {

/// Read once, however many games the process runs.
std::shared_ptr<const TermCatalog> InitialTerms() {
    static const auto terms = LoadShippedTerms();
    return terms;
}

/// Until a save game names the player's language: the device's, where the game speaks it.
Language StartLanguage(const TermCatalog& terms) {
    const std::string device = DeviceLanguage();
    // Compares English names, such as "German". A device language that the terms lack gives way to
    // the first one listed.
    const auto found = std::ranges::find(terms.Languages(), device, &Language::name);
    return found == terms.Languages().end() ? terms.Languages().front() : *found;
}

struct State {
    std::shared_ptr<const TermCatalog> terms = InitialTerms();
    // Built from the terms, which must therefore be declared before it.
    Language language = StartLanguage(*terms);
    std::vector<Handle<const TextParameterProvider>> providers;
    std::set<std::string, std::less<>> reportedTerms;
    Event<> onLanguageChanged;
};

// The pointer leads into the list of the current terms, so it must not be kept when those are
// replaced.
const Language* FindLanguage(std::string_view name) {
    const auto found = std::ranges::find(Languages(), name, &Language::name);
    return found == Languages().end() ? nullptr : &*found;
}

std::optional<std::string> FindParameter(std::string_view name, const TextParameters& parameters) {
    if (const auto given = parameters.find(name); given != parameters.end()) return given->second;
    // Providers are asked in the order in which they were added, and the first value wins. A
    // handle whose provider is gone is passed over.
    for (const auto& provider : PerGame<State>().providers)
        if (auto value = provider ? provider->GetParameterValue(name) : std::nullopt) return value;
    return std::nullopt;
}

}  // namespace

std::string Translate(std::string_view term, const TextParameters& parameters,
                      std::string_view language) {
    return ApplyParameters(GetTranslation(term, language), parameters);
}

std::string GetTranslation(std::string_view term, std::string_view language) {
    if (auto text = FindTranslation(term, language)) return std::move(*text);
    // The set is shared by all languages, so a term reported for one is not logged again for
    // another. An empty term is never reported.
    if (!term.empty() && PerGame<State>().reportedTerms.emplace(term).second)
        Log::Warning("Missing translation of the term \"{}\"", term);
    return std::string(term);
}

std::optional<std::string> FindTranslation(std::string_view term, std::string_view language) {
    const State& state = PerGame<State>();
    const std::string* text =
        state.terms->Find(term, language.empty() ? state.language.name : language);
    // An empty text counts as missing, so that GetTranslation shows the term instead of nothing.
    if (!text || text->empty()) return std::nullopt;
    return *text;
}

std::string ApplyParameters(std::string_view text, const TextParameters& parameters) {
    // One pass, so that a value which looks like a parameter is not filled in again.
    std::string result;
    // With A = "3", the text "{A} of {B}" first yields "3" and leaves " of {B}"; if nobody knows
    // B, that is copied as it stands, giving "3 of {B}". The nearest opening brace counts, so "{x
    // {A}" becomes "{x 3".
    for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        const auto open = text.rfind('{', close);
        const auto value = open == std::string_view::npos
                               ? std::nullopt
                               : FindParameter(text.substr(open + 1, close - open - 1), parameters);
        if (value) result.append(text.substr(0, open)).append(*value);
        else result.append(text.substr(0, close + 1));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

void AddParameterProvider(const TextParameterProvider& provider) {
    auto& providers = PerGame<State>().providers;
    const auto isSame = [&provider](const auto& listed) { return listed.Get() == &provider; };
    if (std::ranges::none_of(providers, isSame)) providers.emplace_back(&provider);
}

const std::vector<Language>& Languages() {
    return PerGame<State>().terms->Languages();
}

bool HasLanguage(std::string_view name) {
    return FindLanguage(name) != nullptr;
}

const Language& CurrentLanguage() {
    return PerGame<State>().language;
}

void SetCurrentLanguage(std::string_view name) {
    const Language* language = FindLanguage(name);
    if (!language || name == CurrentLanguage().name) return;
    // Stored before the event is raised, so that listeners which fetch their texts again get the
    // new language.
    PerGame<State>().language = *language;
    OnLanguageChanged()();
}

std::string DeviceLanguage() {
    return QLocale::languageToString(QLocale().language()).toStdString();
}

Event<>& OnLanguageChanged() {
    return PerGame<State>().onLanguageChanged;
}

std::shared_ptr<const TermCatalog> LoadShippedTerms() {
    auto terms =
        std::make_shared<TermCatalog>(std::vector<Language>{{"English", "en"}, {"German", "de"}});
    terms->AddFolder(ContentPath("terms"));
    return terms;
}

void UseTerms(std::shared_ptr<const TermCatalog> terms) {
    State& state = PerGame<State>();
    state.terms = std::move(terms);
    // FindLanguage searches the terms just stored, so the order matters. The language is copied
    // anew because its code or direction may differ. New terms must list at least one language for
    // the fallback.
    const Language* same = FindLanguage(state.language.name);
    state.language = same ? *same : Languages().front();
    OnLanguageChanged()();
}

}  // namespace vusk::Localization
