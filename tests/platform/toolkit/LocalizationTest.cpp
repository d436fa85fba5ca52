#include <gmock/gmock.h>

#include <QRegularExpression>

#include "foundation/util/VuskExtensions.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/TermCatalog.h"
#include "platform/toolkit/Translation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

using namespace Localization;

struct TownProvider : TextParameterProvider {
    std::optional<std::string> GetParameterValue(std::string_view name) const override {
        return name == "TOWN" ? std::optional("Ulm") : std::nullopt;
    }
};

struct LocalizationTest : testing::Test {
    LocalizationTest() {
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
    EXPECT_EQ(GetTranslation("Calls/Fire", "Arabic"), "Calls/Fire");
    EXPECT_EQ(Translate("Calls/Flood"), "Calls/Flood");
    EXPECT_EQ(Translate("Calls/Flood"), "Calls/Flood");
    EXPECT_EQ(LogCapture::Count("Calls/Flood"), 1);
}

TEST_F(LocalizationTest, OwnParametersGoBeforeGlobalOnesAndValuesAreNotFilledAgain) {
    {
        const TownProvider provider;
        AddParameterProvider(provider);
        EXPECT_EQ(Translate("Calls/Report"), "{WHAT} near Ulm");
        EXPECT_EQ(Translate("Calls/Report", {{"WHAT", "{TOWN}"}, {"TOWN", "Jena"}}),
                  "{TOWN} near Jena");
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
    item.findChild<Translation*>()->SetParameterValue("TOWN", "Jena");
    EXPECT_EQ(item.property("filled").toString().toStdString(), "Fire near Jena");

    item.setVisible(false);
    SetCurrentLanguage("German");
    SetCurrentLanguage("Klingon");
    item.setVisible(true);
    EXPECT_EQ(item.property("plain").toString().toStdString(), "Feuer");
    EXPECT_EQ(item.property("filled").toString().toStdString(), "Feuer bei Jena");
}

TEST_F(LocalizationTest, ATextIsAlignedToTheReadingDirection) {
    QQuickItem& text = stage.Show("Text { horizontalAlignment: Text.AlignLeft }");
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
            EXPECT_EQ(parametersOf(text), parametersOf(texts.front())) << term;
        }
    }
}

}  // namespace
}  // namespace vusk::test
