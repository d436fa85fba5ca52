/*
 * Opens the simulated system sheets in a running game and checks that they follow the language of
 * the phone, not that of the game. A test sets the device's locale, opens a sheet through the
 * service that normally asks for it, reads the drawn texts and then picks an answer, since the
 * sheet would otherwise cover the next one. The second test goes through the questions of a first
 * start in the order in which a player meets them.
 */
#include <gmock/gmock.h>

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>

#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "platform/device/AppTracking.h"
#include "platform/device/SimulatedSheet.h"
#include "platform/device/ads/AdMediation.h"
#include "platform/device/consent/SimulatedConsent.h"
#include "platform/device/review/InAppReview.h"
#include "platform/device/sign_in/GameServicesClient.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "services/consent/ConsentController.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

/// The sheets that stand in for the phone's own, on a phone of 450 by 800 pixels that is set to
/// English or to German. Their pictures are kept in "build/screenshots/".
class SimulatedSheetTest : public testing::Test {
protected:
    SimulatedSheetTest() { game.windowSize = {450, 800}; }
    // The default locale belongs to the process, so without this a German phone would carry over
    // into later tests.
    ~SimulatedSheetTest() override { QLocale::setDefault(processLocale); }

    // Sets the language in both places where it can be read: Qt's default locale and the game's
    // device. Qt writes "de_DE" where the device expects "de-DE".
    void UseDevice(const QLocale& locale) {
        QLocale::setDefault(locale);
        game.device.cultureName = locale.name().replace('_', '-').toStdString();
    }

    // A sheet that has been answered can still be in the scene until it is destroyed, so those are
    // passed over. Null means that no sheet is open.
    SimulatedSheet* Sheet() {
        for (SimulatedSheet* sheet : FindAllInScene<SimulatedSheet>())
            if (IsDrawn(*sheet) && !sheet->IsDestroyPending()) return sheet;
        return nullptr;
    }

    /// What the sheet on top says, from its mark to its last button. Fails the test on a text
    /// that does not fit in the window.
    std::vector<std::string> SheetTexts() {
        std::vector<std::string> texts;
        SimulatedSheet* sheet = Sheet();
        if (!sheet) return texts;
        const QRectF window({}, sheet->window()->size());
        for (QQuickItem* item : FindAllBelow<QQuickItem>(*sheet)) {
            // QQuickText is a private class of Qt, so it is recognised by its name instead of a
            // cast.
            if (!item->inherits("QQuickText") || !IsDrawn(*item)) continue;
            texts.push_back(item->property("text").toString().toStdString());
            EXPECT_TRUE(window.contains(item->mapRectToScene(item->boundingRect())))
                << texts.back() << " leaves the window";
        }
        return texts;
    }

    /// The answer that changes least, which each sheet offers last.
    void Dismiss() {
        // Labels are in the order of the buttons, so with three of them the choice is 2. A missing
        // sheet ends only this helper; the caller has to look for the failure itself.
        SimulatedSheet* sheet = Sheet();
        ASSERT_TRUE(sheet);
        sheet->choose(static_cast<int>(sheet->property("labels").toStringList().size()) - 1);
        game.Step(5);
    }

    // Takes the default locale at construction, before a test can change it.
    const QLocale processLocale;
    TestWorld game;
};

TEST_F(SimulatedSheetTest, EverySheetSpeaksTheDevicesLanguageWhateverTheGameSpeaks) {
    // Each entry goes through the real service, with callbacks that ignore the answer. The two ads
    // are opened with opposite consent.
    const struct {
        const char* name;
        std::function<void(TestWorld&)> open;
    } sheets[] = {
        {"privacy", [](TestWorld& game) { game.Get<ConsentController>().ShowConsentDialog(); }},
        {"tracking",
         [](TestWorld& game) { AppTracking::RequestAuthorization(&game.Hub(), [](auto) {}); }},
        {"sign-in",
         [](TestWorld& game) {
             game.Get<GameServicesClient>().AuthenticateWithPrompt([](auto) {});
         }},
        {"payment",
         [](TestWorld& game) {
             const auto items = game.Get<IShop>().GetStoreItems(StoreConstants::StoreIdBundles);
             ASSERT_FALSE(items.empty());
             game.Get<IShop>().PurchaseIAP(items.front().id, [](bool) {});
         }},
        {"rewarded-ad",
         [](TestWorld& game) {
             game.Get<AdMediation>().SetHasUserConsent(true);
             game.Get<AdMediation>().Show(AdFormat::Rewarded, "sheet");
         }},
        {"interstitial-ad",
         [](TestWorld& game) {
             game.Get<AdMediation>().SetHasUserConsent(false);
             game.Get<AdMediation>().Show(AdFormat::Interstitial, "sheet");
         }},
        {"rating", [](TestWorld& game) { game.Get<InAppReview>().LaunchFlow([](auto) {}); }},
    };
    game.Begin();
    game.WaitForMap();
    // The payment sheet needs an item of the shop, which is there only once the shop is ready.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
    // English on both; then German on the phone alone, and on the game alone.
    const struct {
        // English on both has to come first, as its texts are the measure for the other two.
        QLocale::Language phone;
        std::string_view game;
    } settings[] = {
        {QLocale::English, "English"}, {QLocale::German, "English"}, {QLocale::English, "German"}};
    for (const auto& [name, open] : sheets) {
        std::vector<std::string> inEnglish;
        for (const auto& [phone, language] : settings) {
            UseDevice(QLocale(phone));
            Localization::SetCurrentLanguage(language);
            open(game);
            game.Step(3);
            const bool isGerman = phone == QLocale::German;
            const std::string shown = fmt::format("sheet-{}{}", name, isGerman ? "-de" : "");
            // The third setting would write to the same picture as the first, so only the two with
            // an English game are kept.
            if (language == "English") game.Screenshot(shown);
            const std::vector<std::string> texts = SheetTexts();
            // Fatal, because the texts are compared by position below and a missing sheet would
            // make that meaningless.
            ASSERT_GE(texts.size(), 5U) << shown << " shows no sheet";
            EXPECT_THAT(game.CutTexts(), testing::IsEmpty()) << shown;
            // A key such as "Device/..." on the screen means that its translation was not found.
            for (const std::string& text : texts)
                EXPECT_THAT(text, testing::Not(testing::HasSubstr("Device/"))) << shown;
            if (inEnglish.empty()) inEnglish = texts;
            else if (!isGerman) EXPECT_EQ(texts, inEnglish) << shown << " follows the game";
            else {
                // The German sheet must have as many texts as the English one, and each must
                // differ from its counterpart; a single untranslated label fails.
                ASSERT_EQ(texts.size(), inEnglish.size()) << shown;
                for (std::size_t i = 0; i < texts.size(); ++i)
                    EXPECT_NE(texts[i], inEnglish[i]) << shown << " is English here";
            }
            Dismiss();
            // A fatal failure inside a helper or an opening function returns from that function
            // alone, so the loop has to stop here.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_FALSE(LogCapture::Contains("Missing translation"));
}

TEST_F(SimulatedSheetTest, TheFirstStartOnAGermanPhoneAsksInGerman) {
    UseDevice(QLocale(QLocale::German, QLocale::Germany));
    // Without the stored choice the privacy sheet is asked again. This, the locale and the
    // tutorials must all be set before the launch, which acts on them.
    ASSERT_TRUE(game.files.Delete(SimulatedConsent::ChoiceFile));
    game.hasTutorials = true;
    game.Launch();

    // Waits up to a minute for the next sheet, checks its question and taps an answer. The
    // expected texts are looked up in German by name, so that they do not depend on the language
    // the game has picked.
    const auto answer = [&](const char* picture, const char* question, const char* choice) {
        ASSERT_TRUE(game.RunUntil([&] { return Sheet(); }, 60)) << "No " << picture;
        game.Run(1);
        game.Screenshot(picture);
        EXPECT_TRUE(game.Sees(SimulatedSheet::Translate("Device/Simulated")));
        EXPECT_TRUE(game.Sees(Localization::GetTranslation(question, "German"))) << picture;
        game.TapText(Localization::GetTranslation(choice, "German"));
        game.Step(5);
    };
    answer("first-start-privacy-de", "Device/PrivacyText", "Device/PrivacyAccept");
    // The game's own question first, in the game's language, which the device chose.
    ASSERT_TRUE(game.RunUntil([&] { return FindInScene<PopupTrackingTransparency>(); }, 60));
    game.Run(1.5);
    game.Screenshot("first-start-tracking-popup-de");
    EXPECT_EQ(Localization::CurrentLanguage().name, "German");
    // Only after this does the system's own tracking sheet appear, which the next call waits for.
    game.TapTerm("Common/Continue");
    answer("first-start-tracking-de", "Device/TrackingText", "Device/TrackingAllow");
    EXPECT_TRUE(game.Saved().hasUserConfirmedAppTransparency);
    EXPECT_TRUE(game.Saved().hasUserConfirmedLegalPolicies);
}

}  // namespace
}  // namespace vusk::test
