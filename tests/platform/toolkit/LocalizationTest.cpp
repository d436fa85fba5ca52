/*
 * Checks the lookup of translated texts, the filling of their {NAME} parameters and the shipped
 * term tables. The LocalizationTest cases use a small catalog of their own, set with UseTerms,
 * while most TermCatalogTest cases go through what LoadShippedTerms returns. A term is named
 * "Category/Term", and its texts stand in the order of the catalog's languages. Translate without
 * a language uses the current one, so tests that change it call SetCurrentLanguage first.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <set>

#include "foundation/util/VuskExtensions.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/TermCatalog.h"
#include "platform/toolkit/Translation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

using namespace Localization;

// Knows one parameter only. The empty answer for the others leaves them in the text as they are.
struct TownProvider : TextParameterProvider {
    std::optional<std::string> GetParameterValue(std::string_view name) const override {
        return name == "TOWN" ? std::optional("Ulm") : std::nullopt;
    }
};

struct LocalizationTest : testing::Test {
    LocalizationTest() {
        // The table below names German before English, unlike this list, and has no Arabic column.
        // Texts are thus assigned by the code in the header, and Arabic has none.
        auto terms = std::make_shared<TermCatalog>(
            std::vector<Language>{{"English", "en"}, {"German", "de"}, {"Arabic", "ar", true}});
        EXPECT_TRUE(terms->AddCategory("Calls",
                                       "Term,de,en\n"
                                       "Fire,Feuer,Fire\n"
                                       "Report,{WHAT} bei {TOWN},{WHAT} near {TOWN}\n"));
        UseTerms(terms);
    }

    TestStage stage;
};

TEST_F(LocalizationTest, AMissingTextIsLoggedOnceAndStandsForItself) {
    EXPECT_EQ(GetTranslation("Calls/Fire", "German"), "Feuer");
    // A text missing in one language is not taken from another.
    EXPECT_EQ(GetTranslation("Calls/Fire", "Arabic"), "Calls/Fire");
    EXPECT_EQ(Translate("Calls/Flood"), "Calls/Flood");
    EXPECT_EQ(Translate("Calls/Flood"), "Calls/Flood");
    // Two lookups of the same missing term leave one entry in the log.
    EXPECT_EQ(LogCapture::Count("Calls/Flood"), 1);
}

TEST_F(LocalizationTest, OwnParametersGoBeforeGlobalOnesAndValuesAreNotFilledAgain) {
    {
        // Counts until the end of this block. Afterwards {TOWN} stays unfilled, as the last line
        // of the test expects.
        const TownProvider provider;
        AddParameterProvider(provider);
        EXPECT_EQ(Translate("Calls/Report"), "{WHAT} near Ulm");
        // TOWN is Jena here and not Ulm, as the call's own value goes first. The value of WHAT
        // looks like a parameter but stays as it is, since inserted values are not searched again.
        EXPECT_EQ(Translate("Calls/Report", {{"WHAT", "{TOWN}"}, {"TOWN", "Jena"}}),
                  "{TOWN} near Jena");
        // Localize returns the text with its parameters open, even though a provider knows TOWN.
        EXPECT_EQ(VuskExtensions::Localize("Report", "Calls"), "{WHAT} near {TOWN}");
    }
    EXPECT_EQ(ApplyParameters("} {TOWN} {"), "} {TOWN} {");
}

TEST_F(LocalizationTest, TemplatesFollowTheLanguageAndTheirParameters) {
    QQuickItem& item = stage.Show(R"(Item {
        property string plain: Loca.text("Calls/Fire")
        property string filled: report.text
        Translation { id: report; term: "Calls/Report" }
        VUSKLocaParamsString {
            paramsHighPrio: report
            keyValuePairs: [{ paramName: "WHAT", paramValueLocalized: "Calls/Fire" }]
        }
    })");
    // Sets the second parameter on the same Translation. WHAT comes from the key value pair,
    // itself translated, and must survive this call.
    item.findChild<Translation*>()->SetParameterValue("TOWN", "Jena");
    EXPECT_EQ(item.property("filled").toString().toStdString(), "Fire near Jena");

    item.setVisible(false);
    // Both changes happen while the item is hidden, and it must catch up once it is shown. The
    // unknown Klingon is ignored, so German stays.
    SetCurrentLanguage("German");
    SetCurrentLanguage("Klingon");
    item.setVisible(true);
    EXPECT_EQ(item.property("plain").toString().toStdString(), "Feuer");
    EXPECT_EQ(item.property("filled").toString().toStdString(), "Feuer bei Jena");
}

TEST_F(LocalizationTest, ATextIsAlignedToTheReadingDirection) {
    QQuickItem& text = stage.Show("Text { horizontalAlignment: Text.AlignLeft }");
    // Arabic comes first, so that the second round shows the alignment turning back to the left.
    for (const auto& [language, side] :
         {std::pair("Arabic", Qt::AlignRight), std::pair("German", Qt::AlignLeft)}) {
        SetCurrentLanguage(language);
        VuskExtensions::Localize("Fire", "Calls", &text);
        EXPECT_EQ(text.property("horizontalAlignment").toInt(), side);
    }
}

TEST(TermCatalogTest, AFaultyRowIsReportedAndTheOthersAreKept) {
    TermCatalog terms({{"English", "en"}});
    EXPECT_EQ(terms.AddCategory("A", "Term,en\nComma,one, two\nSound,fine\n").Error(),
              "line 2: 3 cells in place of 2");
    // Adding a term again with the same text is accepted, but a different text is an error and the
    // first one stays.
    EXPECT_TRUE(terms.AddCategory("A", "Term,en\nSound,fine\n"));
    EXPECT_FALSE(terms.AddCategory("A", "Term,en\nSound,other\n"));
    EXPECT_EQ(*terms.Find("A/Sound", "English"), "fine");
}

TEST(TermCatalogTest, EveryShippedTermIsInEveryLanguageWithTheSameParameters) {
    const auto parametersOf = [](const std::string& text) {
        static const QRegularExpression parameter(R"(\{\w+\})");
        std::set<std::string> names;
        for (const auto& match : parameter.globalMatch(QString::fromStdString(text)))
            names.insert(match.captured().toStdString());
        return names;
    };

    const auto shipped = LoadShippedTerms();
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
    ASSERT_FALSE(shipped->Terms().empty());
    for (const auto& [term, texts] : shipped->Terms()) {
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << term;
            // Compared as sets with the first language, so a translation may reorder or repeat
            // parameters but not drop or rename one.
            EXPECT_EQ(parametersOf(text), parametersOf(texts.front())) << term;
        }
    }
}

/// The words of a text, without its parameters and markup.
std::vector<std::string> WordsOf(const std::string& text) {
    static const QRegularExpression parametersAndMarkup(R"(\{\w+\}|<[^>]*>)");
    static const QRegularExpression betweenWords(R"([^\w²’]+)",
                                                 QRegularExpression::UseUnicodePropertiesOption);
    std::vector<std::string> words;
    // Parameters and tags go before the split, or their names would count as words. "{COUNT}
    // Avatar-Teil" gives "Avatar" and "Teil".
    const QString plain = QString::fromStdString(text).remove(parametersAndMarkup);
    for (const QString& word : plain.split(betweenWords, Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

TEST(TermCatalogTest, EveryGermanTextIsWrittenInGerman) {
    // Words that German writes as English does.
    const std::set<std::string, std::less<>> shared = {
        "Astronaut",  "Avatar",  "Bank",   "Bar",     "Bonus",   "Bronze",   "Café",
        "Cheats",     "Combo",   "Gold",   "Hotel",   "Hotspot", "Imperial", "K",
        "M",          "Maximum", "Museum", "OK",      "Outfit",  "Park",     "Pilot",
        "Restaurant", "Sheriff", "Shop",   "Tickets", "Update",  "Zoo",      "h",
        "km",         "km²",     "mi",     "mi²",     "mph"};
    const auto shipped = LoadShippedTerms();
    const auto& languages = shipped->Languages();
    // The place of German in the languages, which is also its place in each term's texts.
    const auto german = std::ranges::find(languages, "de", &Language::code) - languages.begin();
    // English words for which the German game has words of its own.
    const std::set<std::string, std::less<>> english = {"Area",   "Challenge", "Challenges",
                                                        "Player", "Upgrade",   "Upgrades"};
    for (const auto& [term, texts] : shipped->Terms()) {
        for (const std::string& word : WordsOf(texts[german]))
            EXPECT_FALSE(english.contains(word)) << term << ": \"" << texts[german] << "\"";
        // A German text equal to the first language's may be a forgotten translation, so it passes
        // only if each of its words is shared. "Hotel" passes, while "Police" would not.
        if (texts[0] != texts[german]) continue;
        for (const std::string& word : WordsOf(texts[0]))
            EXPECT_TRUE(shared.contains(word)) << term << ": \"" << texts[0] << "\" in German";
    }
}

TEST(TermCatalogTest, TheGuideNamesEachButtonByItsLabel) {
    TestStage stage;
    const std::pair<const char*, const char*> cases[] = {
        {"FTUE/AppStartTutorial_4_OpenShopForFirstBuilding", "MainView/Shop"},
        {"FTUE/AppStartTutorial_5_PressHomeButton", "MainView/Home"},
        {"FTUE/AppStartTutorial_5_SelectUpgradeCommandForFirstUpgrade", "Panels/Upgrade"},
        {"FTUE/HotspotTutorial_1_ClickHotspotInMap", "HotspotPanel/Hotspot"},
        {"FTUE/HotspotTutorial_2_SetPatrolPoint", "HotspotPanel/Hotspot"},
        {"FTUE/HotspotTutorial_2_SelectPatrolMode", "Panels/Patrol"},
        {"FTUE/TasksTutorial_1_InfoUnlockMasteryRewards", "Mastery/Rewards"},
        {"FTUE/AreasTutorial_1_OpenAreasManager", "MainView/Manager"},
        {"FTUE/AreasTutorial_1_ClickButtonPurchaseArea", "Shop/Buy a new area"},
        {"FTUE/AreasTutorial_1_OutroInstructions3", "MainView/Home"},
        {"FTUE/ProfileTutorial_1_ClickEditProfile", "Profile/Edit"},
    };
    UseTerms(LoadShippedTerms());
    for (const Language& language : Languages()) {
        for (const auto& [guide, label] : cases) {
            const QString text = QString::fromStdString(Translate(guide, {}, language.name));
            const QString name = QString::fromStdString(Translate(label, {}, language.name));
            // The label must occur in the guide as it is written, upper and lower case aside, so
            // renaming a button in one language means changing its guides there too.
            EXPECT_TRUE(text.contains(name, Qt::CaseInsensitive))
                << language.name << ": " << guide << " does not say " << name.toStdString();
        }
    }
}

TEST(TermCatalogTest, ACountedTextHasAFormForOneWhereItsLanguageNeedsOne) {
    TestStage stage;
    UseTerms(LoadShippedTerms());
    const std::tuple<const char*, std::int64_t, const char*, const char*> cases[] = {
        {"Achievements/ResolveXOpsWith9Vehicles.Description", 1,
         "Complete an operation with nine vehicles.",
         "Schließe einen Einsatz mit neun Fahrzeugen ab."},
        {"Achievements/ResolveXOpsWith9Vehicles.Description", 10,
         "Complete 10 operations with nine vehicles each.",
         "Schließe 10 Einsätze mit je neun Fahrzeugen ab."},
        {"Achievements/XAdditionalAvatarItems.Description", 1, "Collect an avatar piece.",
         "Sammle ein Avatar-Teil."},
        {"Achievements/UpgradeXVehicles.Description", 1, "Upgrade a vehicle.",
         "Verbessere ein Fahrzeug."},
        {"Achievements/UpgradeXVehicles.Description", 10, "Upgrade vehicles 10 times.",
         "Verbessere 10-mal ein Fahrzeug."},
        {"Achievements/XDifferentBuildingsYDifferentUnits.Description", 1,
         "Own two kinds of vehicle in one service.", "Besitze in einem Dienst zwei Fahrzeugtypen."},
        {"Mastery/UpgradeAnyUnit.Description", 1, "Upgrade a vehicle", "Verbessere ein Fahrzeug"},
        {"Mastery/UpgradeAnyUnit.Description", 2, "Upgrade a vehicle (2×)",
         "Verbessere ein Fahrzeug (2×)"},
    };
    for (const auto& [term, count, english, german] : cases) {
        const TextParameters target = {{"TARGET_VALUE", std::to_string(count)}};
        for (const auto& [language, expected] :
             {std::pair("English", english), {"German", german}}) {
            // Translate is given no language below, so the current one decides.
            SetCurrentLanguage(language);
            // CountedTerm picks the form for the count, and Translate then fills in the number
            // where that form has a place for it: 1 gives "Upgrade a vehicle.", 10 gives "Upgrade
            // vehicles 10 times."
            EXPECT_EQ(Translate(VuskExtensions::CountedTerm(term, count), target), expected)
                << term;
        }
    }
}

}  // namespace
}  // namespace vusk::test
